#include "standins.h"
#include "platform/services.h"
#include "shared_state.h"

namespace vt::app {

void registerStandIns()
{
    Forms::registerName<Form4>("Form4");
    Forms::registerName<Form5>("Form5");
    Forms::registerName<Form6>("Form6");
    Forms::registerName<Form7>("Form7");
    Forms::registerName<Form8>("Form8");
    Forms::registerName<Form9>("Form9");
    Forms::registerName<Form10>("Form10");
    Forms::registerName<Form11>("Form11");
    Forms::registerName<Form14>("Form14");
    Forms::registerName<Form15>("Form15");
    Forms::registerName<MDIForm1>("MDIForm1");
    Forms::registerName<Calz>("Calz");
    Forms::registerName<Bio1>("Bio1");
    Forms::registerName<News1>("News1");
}

void StandIn::build()
{
    FormDesign d;
    d.caption = caption_;
    d.width = 12000, d.height = 9000;
    d.startUpPosition = 2;
    d.backColor = 0xFFFFFF;
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));
}

void StandIn::onLoad()
{
    for (const QString& path : missingControls)
        if (path.startsWith(name() + '.'))
            delete findControl(path.mid(name().size() + 1));
    if (failingLoads.count(name()))
        throw Failure(("cannot load " + name()).toStdString());
    if (resetsPointer_)
        screen().setMousePointer(0);
}

void Form5::build()
{
    StandIn::build();
    for (int n = 1; n <= 9; ++n) {
        Frames[n] = make<Frame>(QStringLiteral("Frame%1").arg(n), 120, 120, 11600, 8200);
        Frames[n]->setBorderStyle(0);
    }
    Text1 = make<TextBox>("Text1", 240, 240, 3000, 300, Frames[1]);
    Label7 = make<Label>("Label7", 240, 240, 8000, 400, Frames[9]);
    Label7->setFont({QStringLiteral("Verdana"), 12, true});
    Label9 = make<Label>("Label9", 240, 800, 11000, 7000, Frames[9]);
    Label40 = make<Label>("Label40", 8400, 240, 3000, 400, Frames[9]);
    Label157 = make<Label>("Label157", 720, 240, 3000, 300, Frames[8]);
    Label157->setCaption(QStringLiteral("Schedario"));
    Label161 = make<Label>("Label161", 720, 600, 8000, 900, Frames[8]);
    Label161->setCaption(QStringLiteral("Permette di accedere all'agenda (Ctrl+G); invece basterà premere Ctrl+L per "
                                        "caricare il database dei libri, Ctrl+D per quello dei dischi e Ctrl+Y per i "
                                        "video."));
    Image4 = make<Image>("Image4", 120, 240, 480, 480, Frames[8]);
    Image7 = make<Image>("Image7", 120, 240, 480, 480, Frames[8]);
    for (Image* i : {Image4, Image7}) {
        i->setStretch(true);
        i->setPicture(QStringLiteral(":/icons/vitalora.svg"));
    }
}

void Form5::onLoad()
{
    StandIn::onLoad();
    SharedState& s = state();
    s.HelpCycle = 3;
    s.TourParked = false;
    s.ContentsOpened = "Si";
    s.RelatedIndex = 0;
    s.ArticleIconDone = "";
}

void Form11::build()
{
    StandIn::build();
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
        Labels[n] = in ? make<Label>(QStringLiteral("Label%1").arg(n), 120 + (n - 26) * 1800 * (n >= 26), 120, 1700, 300, in)
                       : make<Label>(QStringLiteral("Label%1").arg(n), 240, 600 + row * 400, 2200, 300);
        if (fieldCaptions[n])
            Labels[n]->setCaption(QString::fromUtf8(fieldCaptions[n]));
    }
    Labels[20]->move(3300, 120, 4000, 400);
    Labels[22]->setVisible(false);
    Labels[30]->setVisible(false);
    Labels[31]->setVisible(false);
    Labels[32]->setVisible(false);
    for (int n = 1; n <= 12; ++n)
        Texts[n] = make<TextBox>(QStringLiteral("Text%1").arg(n), 2600, 600 + n * 400, 2400, 300);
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
        Images[i.n] = make<Image>(QStringLiteral("Image%1").arg(i.n), i.left, i.top, 420, 420, in);
        Images[i.n]->setStretch(true);
        Images[i.n]->setPicture(QStringLiteral(":/icons/vitalora.svg"));
        Images[i.n]->setVisible(i.shown);
    }
    for (int n : {11, 20, 27, 31})
        Images[n]->setTooltip(QStringLiteral("Gestione archivi"));
}

void Form11::onLoad()
{
    StandIn::onLoad();
    SharedState& s = state();
    s.IdealNumber = "";
    s.GridEditMode = false;
    s.ArchiveFieldName = "Numero";
}

void MDIForm1::build()
{
    StandIn::build();
    Timer3 = makeTimer("Timer3", 300, false);
    Timer15 = makeTimer("Timer15", 100, false);
    Timer17 = makeTimer("Timer17", 100, false);
    Timer22 = makeTimer("Timer22", 100, false);
}

} // namespace vt::app
