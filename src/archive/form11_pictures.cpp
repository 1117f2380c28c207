// The picture panel: each card's picture, held in its record as the
// picture's own bytes; the tools that choose, delete and store it, the
// earlier picture kept for a restore, moving and hiding the panel, and the
// Immagini item.
#include "form11.h"
#include "app/openers.h"
#include "app/shared_state.h"
#include "encyclopedia/topics.h"
#include "platform/pictures.h"
#include <QFile>
#include <QFileInfo>

namespace vt::archive {

using app::state;

namespace {

const QString Pictures = QStringLiteral(":/pictures/archive/");
const QString Column = QStringLiteral("Immagine");
const QString Filter = QStringLiteral("Immagini (*.bmp *.jpg *.jpeg *.png *.gif *.svg);;Tutti i file (*)");
constexpr qint64 LargestPicture = 16 * 1024 * 1024;

// Where the faces lie in the click area Label53 (twips from its top):
// "Apri", then "Cancella", then the small picture.
constexpr int CancellaFrom = 540, SmallPictureFrom = 1140;

void reportFailure(const Failure& f)
{
    msgBox(QStringLiteral("Si è verificato un errore nell'archivio: ") + QString::fromStdString(f.what()), 48,
           QStringLiteral("Errore"));
}

} // namespace

void Form11::buildPictures()
{
    // The panel's controls at their design places; the tools picture and
    // its faces over the right edge, the hotspots of the tools and close
    // icons at the bottom right.
    // The panel lies over the card's right column: of overlapping windowed
    // controls the first one lies on top.
    Picture2->lower();
    Picture2->setPicture(Pictures + "pannello.svg");
    image(23)->move(0, 0, 5680, 3955);
    image(46)->move(260, 240, 3600, 3525);
    image(46)->setStretch(true);
    image(46)->setPicture(Pictures + "cornice.svg");
    image(33)->move(4080, 320, 1440, 3360);
    image(33)->setStretch(true);
    image(33)->setPicture(Pictures + "strumenti.svg");
    label(22)->move(4425, 600, 735, 255);
    label(53)->move(4320, 615, 975, 2160);
    label(52)->move(5000, 3240, 375, 375);
    label(51)->move(4260, 3240, 495, 375);
    for (Label* l : {label(51), label(52)})
        l->setMousePointer(10);
    Command3->move(5040, 1760, 255, 255);
    Command2->move(4320, 1760, 255, 255);
    Command1->move(4560, 1760, 495, 255);
    Image61 = make<Image>(QStringLiteral("Image61"), 4320, 3270, 375, 315, Picture2);
    Image61->setStretch(true);
    Image61->setPicture(Pictures + "icona_strumenti.svg");
    Image62 = make<Image>(QStringLiteral("Image62"), 5010, 3270, 360, 315, Picture2);
    Image62->setStretch(true);
    Image62->setPicture(Pictures + "icona_schedario.svg");
    image(20)->setPicture(Pictures + "icona_schedario.svg");
    // Back to front, as the design lays them: the record's picture, the
    // kind, the icons, the tools, the hotspots over them and the frame.
    for (Control* c : std::initializer_list<Control*>{image(23), label(22), Image61, Image62, image(33), label(51),
                                                      label(52), label(53), image(46)})
        c->raise();

    label(51)->onClick = [this] {
        for (Control* c : std::initializer_list<Control*>{image(33), Command1, Command2, Command3})
            c->setVisible(true);
    };
    Command2->onClick = [this] { Picture2->setLeft(120); };
    Command3->onClick = [this] { Picture2->setLeft(6120); };
    Command1->onClick = [this] {
        messageFrame()->setVisible(false);
        app::OpenContentsGridHint();
        encyclopedia::runTopic(QStringLiteral("TopicImmaginiArchivio"));
    };
    // One click area over three faces: the press tells which was hit.
    label(53)->onMouseDown = [this](int, int, int, int y) { toolsPressedAt_ = y; };
    label(53)->onClick = [this] {
        if (toolsPressedAt_ < CancellaFrom)
            OpenPicture();
        else if (toolsPressedAt_ < SmallPictureFrom)
            DeletePicture();
    };
    // "OK", and any other place of the tools picture: store and put the tools away.
    image(33)->onClick = [this] {
        for (Control* c : std::initializer_list<Control*>{image(33), Command1, Command2, Command3})
            c->setVisible(false);
        StorePicture();
    };
    image(23)->onDblClick = [this] { OpenPicture(); };
    image(20)->onClick = [this] { RestoreEarlierPicture(); };
    image(26)->onClick = [this] {
        image(20)->setVisible(true);
        ShowPictureTools();
    };
}

void Form11::ShowPictureTools()
{
    for (Control* c : std::initializer_list<Control*>{image(26), image(27), label(19), image(46)})
        c->setVisible(false);
    label(23)->setVisible(true);
    Picture2->setVisible(true);
    image(33)->setVisible(true);
    for (Control* c : std::initializer_list<Control*>{Command1, Command2, Command3})
        c->setVisible(true);
    image(23)->setVisible(true);
}

void Form11::ImagesItem()
{
    messageFrame()->setVisible(false);
    if (DataGrid1 && DataGrid1->visible())
        ShowGridView1();
    mnuImmagini->setChecked(!mnuImmagini->checked());
    // The frame never takes the mouse; the record's picture comes and goes.
    image(46)->setEnabled(false);
    image(23)->setVisible(mnuImmagini->checked());
    if (mnuImmagini->checked())
        ShowPictureTools();
}

void Form11::showPicture(const QByteArray& bytes)
{
    shownPicture_ = bytes;
    image(23)->setPicture(pictureFromData(bytes));
}

void Form11::showRecordPicture()
{
    QByteArray stored;
    qint64 rid = -1;
    try {
        if (view_ && !view_->eof() && !view_->bof()) {
            rid = view_->field(QStringLiteral("Rid")).toLong();
            stored = view_->bytes(Column);
        }
    } catch (const Failure&) {
        stored.clear(); // a table without pictures
    }
    // The earlier picture stays at hand only while its card shows the
    // picture that replaced it, now stored.
    if (earlierPicture_ && (rid != earlierOf_ || stored != shownPicture_))
        dropEarlierPicture();
    storedPicture_ = stored;
    pendingPicture_.reset();
    showPicture(stored);
}

void Form11::dropEarlierPicture()
{
    earlierPicture_.reset();
    state().ArchivePictureSwap = "";
    image(20)->setPicture(Pictures + "icona_schedario.svg");
    image(20)->setVisible(kind_ == ArchiveKind::Discs); // the disc archive shows it as its help icon
}

void Form11::showNewCardPicture()
{
    if (earlierPicture_)
        dropEarlierPicture();
    storedPicture_.clear();
    pendingPicture_.reset();
    showPicture({});
}

void Form11::addPictureTo(QVariantMap& values) const
{
    if (pendingPicture_)
        values[Column] = pendingPicture_->isEmpty() ? QVariant() : QVariant(*pendingPicture_);
}

void Form11::OpenPicture()
{
    // A picture belongs to a card: a saved one or the new one.
    if (!view_ || (!newCard_ && (view_->eof() || view_->bof())))
        return;
    const QString path = fileDialogs().openPicture(QStringLiteral("Apri"), Filter);
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (file.size() > LargestPicture) {
        msgBox(QStringLiteral("L'immagine %1 è troppo grande: si possono caricare immagini fino a 16 MB.").arg(name),
               48, QStringLiteral("Apri"));
        return;
    }
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (pictureFromData(bytes).isEmpty()) {
        msgBox(QStringLiteral("Non sono riuscito a caricare l'immagine ") + name + QStringLiteral("."), 48,
               QStringLiteral("Apri"));
        return;
    }
    // Image20 takes the picture it replaces, to give it back on a click.
    earlierPicture_ = shownPicture_;
    earlierOf_ = newCard_ || view_->eof() || view_->bof() ? -1 : view_->field(QStringLiteral("Rid")).toLong();
    const QString earlier = pictureFromData(shownPicture_);
    image(20)->setPicture(earlier.isEmpty() ? Pictures + "icona_ripristina.svg" : earlier);
    image(20)->setVisible(true);
    showPicture(bytes);
    pendingPicture_ = bytes;
    if (bytes == storedPicture_)
        pendingPicture_.reset();
    image(23)->setVisible(true);
    state().ArchivePictureSwap = "True";
}

void Form11::StorePicture()
{
    // A new card stores its picture when it is saved.
    if (!pendingPicture_ || newCard_ || !view_ || view_->eof() || view_->bof())
        return;
    try {
        const Variant rid = view_->field(QStringLiteral("Rid"));
        QVariantMap values;
        addPictureTo(values);
        store_->refresh();
        store_->setBookmark(rid);
        store_->update(values);
        view_->refresh();
        view_->find(QStringLiteral("Rid"), rid);
        storedPicture_ = *pendingPicture_;
        pendingPicture_.reset();
    } catch (const Failure& e) {
        reportFailure(e);
    }
}

void Form11::DeletePicture()
{
    if (!view_ || shownPicture_.isEmpty())
        return;
    if (msgBox(QStringLiteral("Vuoi cancellare l'immagine della scheda?"), 36, QStringLiteral("Archivio")) != 6)
        return;
    if (earlierPicture_)
        dropEarlierPicture();
    pendingPicture_ = QByteArray();
    showPicture({});
    if (storedPicture_.isEmpty())
        pendingPicture_.reset();
    StorePicture();
}

void Form11::RestoreEarlierPicture()
{
    if (!earlierPicture_) {
        msgBox(QStringLiteral("Non c'è un'immagine precedente da ripristinare."), 64, QStringLiteral("Archivio"));
        return;
    }
    if (msgBox(QStringLiteral("Vuoi ripristinare la vecchia l'immagine ?"), 36, QStringLiteral("Archivio")) != 6)
        return;
    const QByteArray earlier = *earlierPicture_;
    dropEarlierPicture();
    image(20)->setVisible(false);
    showPicture(earlier);
    pendingPicture_ = earlier;
    if (earlier == storedPicture_)
        pendingPicture_.reset();
}

} // namespace vt::archive
