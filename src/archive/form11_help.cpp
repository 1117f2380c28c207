// The archive window's help pages F3 to F9 and its option items: the music
// pieces and their stop, the picture function, the animations, the speed-up
// and the background.
#include "form11.h"
#include "archive/archive_help_content.h"
#include "app/shared_state.h"
#include "panel/form2.h"

namespace vt::archive {

using app::state;

namespace {
const QString Pictures = QStringLiteral(":/pictures/archive/");
} // namespace

void Form11::buildHelp()
{
    // The command panel that shows the pages lies over the card and the
    // picture panel: of overlapping windowed controls the first lies on top.
    messageFrame()->lower();
    for (auto& [cycle, item] : helpItems) {
        for (const content::ArchiveHelpPage& page : content::archiveHelp()) {
            if (page.item != item->name())
                continue;
            item->onClick = [this, &page] {
                const QString lb = state().LineBreak.toText();
                ResetArchivePanel();
                // Written, then completed from what the panel holds.
                messageText()->setCaption(page.paragraphs.join(lb));
                QString rest = page.appended;
                for (const QString& p : page.after)
                    rest += lb + p;
                messageText()->setCaption(messageText()->caption() + rest);
                messageTitle()->setCaption(page.title);
            };
        }
    }
}

void Form11::buildOptionItems()
{
    struct Piece {
        MenuItem* item;
        const char* name;
    };
    for (const Piece& p : {Piece{mnuRelax, "Relax"}, Piece{MnuOrient, "Orient"}, Piece{mnuVita, "Tranquillita"}}) {
        const QString name = QString::fromLatin1(p.name);
        p.item->onClick = [this, name] { PlayPiece(name); };
    }
    mnuStop->onClick = [this] {
        stopItem();
        if (mnuStop->checked())
            sound().stop();
    };
    mnuImmagini->setChecked(true);
    mnuImmagini->onClick = [this] { ImagesItem(); };
    mnuVelo->onClick = [this] {
        mnuVelo->setChecked(!mnuVelo->checked());
        state().SpeedUp = mnuVelo->checked() ? Variant("Vz") : Variant("");
    };
    setPicture(Pictures + "sfondo.svg");
    mnuSfondo->onClick = [this] {
        mnuSfondo->setChecked(!mnuSfondo->checked());
        setPicture(mnuSfondo->checked() ? Pictures + "sfondo.svg" : QString());
    };
}

void Form11::PlayPiece(const QString& piece)
{
    // Choosing a piece turns the music on again.
    if (mnuStop->checked()) {
        mnuStop->setChecked(false);
        state().MusicState = "";
    }
    const QString file = QStringLiteral("Musica\\") + piece + QStringLiteral(".wav");
    if (!sound().play(file))
        msgBox(QStringLiteral("Non è possibile ascoltare il brano: manca il file ") + file + QStringLiteral("."), 64,
               QStringLiteral("Archivio"));
}

void Form11::animationsSwitched(bool on)
{
    if (Timer* t = form<panel::Form2>().prismTimerControl())
        t->setEnabled(on);
}

} // namespace vt::archive
