// The follow-ups of the help and book steps, and the recovery of the book's trapped launch.
#include "app/shared_state.h"
#include "encyclopedia/form5.h"
#include "mdiform1.h"

namespace vt::tour {

void MDIForm1::buildStepTimers()
{
    // The contents window may have been closed meanwhile: then there is nothing to focus.
    auto focusContents = [this] {
        resumeNext([] {
            if (isLoaded<encyclopedia::Form5>())
                form<encyclopedia::Form5>().setFocus();
        });
    };
    Timer21 = makeTimer(QStringLiteral("Timer21"), 50, false);
    Timer21->onTimer = [this, focusContents] {
        focusContents();
        Timer1->setEnabled(true);
        Timer21->setEnabled(false);
    };
    Timer34 = makeTimer(QStringLiteral("Timer34"), 1000, false);
    Timer34->onTimer = [this, focusContents] {
        focusContents();
        Timer34->setEnabled(false);
    };
    Timer35 = makeTimer(QStringLiteral("Timer35"), 500, false);
    Timer35->onTimer = [this] {
        resumeNext([this] { focusForward(); });
        resumeNext([] { screen().setMousePointer(0); });
        Timer35->setEnabled(false);
    };
}

void MDIForm1::bookLaunchFailed()
{
    auto& s = app::state();
    resumeNext([] { screen().setMousePointer(0); });
    resumeNext([] { msgBox(QStringLiteral("Si è verificato un errore lanciando il file del libro.")); });
    // A launch that failed half-way may have left the current drive and folder elsewhere.
    resumeNext([&] { files().setCurrentDrive(s.ProgramDrive.toText()); });
    resumeNext([&] { files().setCurrentFolder(s.ProgramFolder.toText()); });
}

} // namespace vt::tour
