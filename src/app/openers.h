#pragma once
// The shared commands that open, close and switch the windows. None takes
// arguments: they act on the single windows and the shared state.
#include "platform/trap.h"
#include <QString>

namespace vt::app {

// Window openers: state from WindowedMode, load, show, focus, pointer back.
void OpenMainWindow();
void OpenIntroduction();
void OpenBody();
void OpenFitness();
void OpenMind();
void OpenMindExercise();
void OpenSoul();
void OpenSoulEmpowerment();
void OpenDisc();
void OpenDiscTexts();

// Prompts.
void LaunchSmallScreenEdition();
// The first steps of starting the small-screen edition (hourglass, song
// texts closed when open) under the trap that the caller's next steps run
// under: a failure gives the pointer back, warns and leaves EditionSwitch 1.
Trap BeginSmallScreenEditionStart();
// Offers the English edition; on Yes starts it and ends this one. A start
// that fails is reported and this edition keeps running.
void LaunchEnglishEdition();
void AskSplitScreen();
void AskExit();
void CloseSongTexts();

// The archive window as agenda, disc, book or video archive.
void OpenAgenda();
void OpenDiscArchive();
void OpenBookArchive();
void OpenVideoArchive();

// The contents window, its pages hidden and its hint panel set.
void OpenContents();
void OpenContentsClosingTour();
void OpenContentsGridHint();
void ReopenTour();

// The work's web site, and the footwear book.
void ShowWebSite();
void OpenFootwearBook();
// The address of a page of the work's site (the setting "web/site"); with
// none set, the local copy of the site under the program folder's "Sito".
// A query ("Numero=1183", or after a "?" in the path) stands after the
// page's "?", never escaped into its path.
QString SitePageAddress(const QString& path, const QString& query = {});
// The site's page of a newspaper article, for every window that links one.
QString ArticlePageAddress(int number);

// The lira and euro converter, shown as it was left; and the system
// calculator, started once per run.
void OpenEuroConverter();
void LaunchCalculator();

// Prepares and shows the version window.
void ShowVersionWindow();

} // namespace vt::app
