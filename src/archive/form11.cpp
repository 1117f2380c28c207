#include "form11.h"
#include "app/shared_state.h"

namespace vt::archive {

void Form11::build()
{
    buildPlain(QStringLiteral("Archivio"), [this] { buildArchive(); });
}

void Form11::buildArchive()
{
    static const char* fieldCaptions[33] = {nullptr,
                                            "Titolo:",
                                            "Sottotitolo:",
                                            "Anno di pubblicazione:",
                                            "Paese:",
                                            "Autore:",
                                            nullptr,
                                            "Indirizzo:",
                                            "Editore:",
                                            "Commento:",
                                            "N.",
                                            nullptr,
                                            "Luogo di nascita:",
                                            nullptr,
                                            "Data:",
                                            nullptr,
                                            "Prezzo:",
                                            nullptr,
                                            nullptr,
                                            nullptr,
                                            "Archivio Libri",
                                            nullptr,
                                            "Video",
                                            nullptr,
                                            nullptr,
                                            nullptr,
                                            "Titolo",
                                            "Autore",
                                            "Editore",
                                            "Anno",
                                            "",
                                            "La Calzatura",
                                            "Marco Rossetti"};
    Picture2 = make<PictureBox>("Picture2", 8400, 600, 2400, 1200);
    Picture3 = make<PictureBox>("Picture3", 240, 6000, 11400, 1500);
    for (int n = 1; n <= 32; ++n) {
        Container* in = n == 22 ? Picture2 : (n >= 26 ? Picture3 : nullptr);
        const int row = n % 13;
        labels_[size_t(n)] = in ? make<Label>(QStringLiteral("Label%1").arg(n), 120 + (n - 26) * 1800 * (n >= 26), 120, 1700, 300, in)
                       : make<Label>(QStringLiteral("Label%1").arg(n), 240, 600 + row * 400, 2200, 300);
        if (fieldCaptions[n])
            labels_[n]->setCaption(QString::fromUtf8(fieldCaptions[n]));
    }
    labels_[20]->move(3300, 120, 4000, 400);
    labels_[22]->setVisible(false);
    labels_[30]->setVisible(false);
    labels_[31]->setVisible(false);
    labels_[32]->setVisible(false);
    for (int n = 1; n <= 12; ++n)
        texts_[n] = make<TextBox>(QStringLiteral("Text%1").arg(n), 2600, 600 + n * 400, 2400, 300);
    // The icons at their design places, the book archive's shown; those that
    // share a place stand one over the other.
    struct Icon {
        int n, left, top;
        bool shown;
    };
    static const Icon icons[] = {
        {11, 2760, 650, true},    {20, 2760, 650, false},   {27, 2760, 650, false},   {31, 2760, 650, false},
        {2, 5160, 1750, true},    {26, 5160, 1750, false},  {32, 5160, 1750, false},  {34, 5160, 1750, false},
        {3, 5160, 2700, true},    {35, 5160, 2700, false},  {36, 5160, 2700, false},  {37, 5160, 2700, false},
        {4, 5200, 3680, true},    {19, 11200, 2670, true},  {41, 11200, 2670, false}, {42, 11200, 2670, false},
        {7, 11160, 3640, true},   {38, 11160, 3640, false}, {8, 11160, 4590, true},   {39, 11160, 5520, false},
        {9, 11160, 5580, true},   {23, 120, 120, false},    {46, 8400, 2000, false},
    };
    for (const Icon& i : icons) {
        Container* in = i.n == 23 ? Picture2 : nullptr;
        images_[i.n] = make<Image>(QStringLiteral("Image%1").arg(i.n), i.left, i.top, 420, 420, in);
        images_[i.n]->setStretch(true);
        images_[i.n]->setPicture(QStringLiteral(":/icons/vitalora.svg"));
        images_[i.n]->setVisible(i.shown);
    }
    for (int n : {11, 20, 27, 31})
        images_[n]->setTooltip(QStringLiteral("Gestione archivi"));
}

void Form11::onLoad()
{
    SectionWindow::onLoad();
    app::SharedState& s = app::state();
    s.IdealNumber = "";
    s.GridEditMode = false;
    s.ArchiveFieldName = "Numero";
}

} // namespace vt::archive
