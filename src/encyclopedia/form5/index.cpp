// The contents window's ways to a subject: the index by double click and by
// typing with Enter, the previous and next arrows, and the result list by
// mouse and by keyboard; with the small timers that show the pane again.
#include "app/shared_state.h"
#include "books/platone.h"
#include "encyclopedia/form5.h"
#include "encyclopedia/subject_table.h"
#include "encyclopedia/topics.h"

namespace vt::encyclopedia {

namespace {

constexpr int NewspaperIconHome = 2760;
const QString RelatedHeader = QStringLiteral("Argomenti correlati:");

// Built anew on each call because SearchTerm changes between searches. List lines are compared
// with it exactly, so the wording here must match the header put in List1, down to the colon.
QString searchHeader() { return "Argomenti correlati a " + app::state().SearchTerm.toText() + ":"; }

// ASCII only: an accented letter such as "à" counts as no letter, just like Enter or Back.
bool isLetter(int k) { return (k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z'); }

} // namespace

void Form5::wireIndex()
{
    Combo1->onDblClick = [this] { indexDblClick(); };
    // The key arrives by reference but is passed on by value, so indexKeyPress can read it and not
    // swallow or change it.
    Combo1->onKeyPress = [this](int& k) { indexKeyPress(k); };
    // Enter hands the search the letters as typed; only the lookup takes the entry at the top.
    Combo1->setEnterTakesTop(false);
    Image10->onClick = [this] { previousSubject(); };
    Image11->onClick = [this] { nextSubject(); };
    List1->onClick = [this] { relatedClick(); };
    List1->onDblClick = [this] { relatedDblClick(); };
    List1->onKeyPress = [this](int& k) { relatedKeyPress(k); };
    List1->onMouseMove = [this](int, int, int, int) { setSearchUnderline(false); };
    frame(1)->onMouseMove = [this](int, int, int, int) { setSearchUnderline(false); };
    Label9->onMouseMove = [this](int, int, int, int) { setSearchUnderline(false); };
    Text1->onMouseMove = [this](int, int, int, int) { setSearchUnderline(false); };

    // The page is ready to be read once the pane shows; a search asked for
    // from the menu waits here for its hand-over.
    Timer1->onTimer = [this] {
        app::SharedState& s = app::state();
        // While neither this flag nor the pane is ready, the timer stays enabled and asks again at
        // the next tick. A pending search wins even when the pane already shows.
        if (s.SearchStartPending == "True") {
            Timer2->setEnabled(true);
            Timer1->setEnabled(false);
        } else if (frame(9)->visible()) {
            Label9->setEnabled(true);
            screen().setMousePointer(0);
            Timer1->setEnabled(false);
        }
    };
    // One shot: the arrows enable it, and the first tick shows the pane and turns it off.
    Timer5->onTimer = [this] {
        frame(9)->setVisible(true);
        Timer5->setEnabled(false);
    };
    // Keeps ticking until the flag reads "True", then hides the pane once and stops. The flag
    // itself is left set.
    Timer6->onTimer = [this] {
        if (app::state().HideSubjectPane == "True") {
            frame(9)->setVisible(false);
            Timer6->setEnabled(false);
        }
    };
    mnuGuida->onClick = [this] { showGuideUse(); };
    wirePages();
    wireMenus();
}

void Form5::onMouseMove(int, int, int, int) { setSearchUnderline(false); }

void Form5::onUnload(int&)
{
    // A search cut short by closing the window leaves the view mode as it found it.
    restoreViewMode();
    resultsHeader_ = -1;
}

// Clears the ground before another subject opens. An enabled Timer3 means a typed search is still
// waiting, so it is run at once instead of at the tick. The four buttons hidden here are the ones
// runRow shows.
void Form5::Ch()
{
    if (Timer3->enabled()) {
        Timer3->setEnabled(false);
        searchCommand();
    }
    Label40->setCaption({});
    for (CommandButton* b : {Command24, Command27, Command28, Command29})
        b->setVisible(false);
}

// Only records the state "stp"; no player is touched here.
void Form5::StopMusic() { app::state().MusicState = "stp"; }

void Form5::resetNewspaperIcon()
{
    Image18->setVisible(false);
    Image18->setLeft(NewspaperIconHome);
}

// The row is used as an index without a check, so callers must rule out the -1 of a failed lookup
// first. A row with action None opens nothing.
void Form5::openRow(int row)
{
    const SubjectRow& r = subjectTable()[row];
    switch (r.action) {
    case SubjectRow::Action::Topic:
        runTopic(r.procedure);
        // The presentation's page lets the presentation bar go.
        if (r.title == QLatin1String("Presentazione"))
            app::state().TourParked = Variant();
        break;
    case SubjectRow::Action::OpenPlato:
        form<books::Platone>().show();
        break;
    case SubjectRow::Action::SearchStep:
        searchStep();
        break;
    case SubjectRow::Action::None:
        break;
    }
}

// Used by the index and the result list. The arrows call openRow directly, so the continuation
// buttons are not shown on their path.
void Form5::runRow(int row)
{
    openRow(row);
    // Six pages lead on to a further page through a button of their own.
    const struct {
        const char* title;
        // Pointers to members let the table name a button without an object; this->* binds it to
        // the window below. "Valori nutritivi", for example, shows Command28.
        CommandButton* Form5::*button;
    } continuations[] = {
        {"Apri (Immagini)", &Form5::Command27},      {"Valori nutritivi", &Form5::Command28},
        {"Vitamine e minerali", &Form5::Command28},  {"Benessere durevole", &Form5::Command28},
        {"Umorismo e felicità", &Form5::Command29},  {"Felicità", &Form5::Command24},
    };
    const QString& title = subjectTable()[row].title;
    for (const auto& c : continuations)
        if (title == QString::fromUtf8(c.title))
            (this->*c.button)->setVisible(true);
}

void Form5::indexDblClick()
{
    // Everything up to the lookup happens even when the entry turns out not to be in the table.
    Label40->setCaption({});
    Timer1->setEnabled(true);
    Timer4->setEnabled(true);
    for (Image* i : {Image10, Image11, Image12, Image13})
        i->setVisible(true);
    resetNewspaperIcon();
    app::state().ArticleIconDone = "";

    const QString entry = Combo1->text();
    // The index is looked up by entry, while the arrows and the result list look up by title.
    const int row = subjectTable().findByEntry(entry);
    if (row < 0)
        return;
    // An additional page run before the row's own, so "Musica" runs this topic first and then
    // whatever its row holds.
    if (entry == QLatin1String("Musica"))
        runTopic(QStringLiteral("TopicCanzoniEMusica"));
    // These two pages are written twice over; the second writing changes nothing.
    if (entry == QLatin1String("Fitness") || entry == QLatin1String("Voltaire"))
        openRow(row);
    runRow(row);
}

void Form5::indexKeyPress(int k)
{
    app::SharedState& s = app::state();
    const QString typed = Combo1->text();
    // RelatedIndex serves here as a count of keys typed. The work is done on a local copy, and a
    // path that returns without keep() leaves the shared value as it was.
    int count = int(s.RelatedIndex.toLong());
    const auto keep = [&] { s.RelatedIndex = count; };

    s.SearchFromArrows = "";
    Timer4->setEnabled(true);
    for (Image* i : {Image10, Image11, Image12, Image13})
        i->setVisible(true);
    resetNewspaperIcon();
    s.ArticleIconDone = "";

    // No subject begins with these letters.
    static const QStringList noSubjects = {"q", "Q", "j", "J", "y", "Y", "x", "X"};
    // The whole text must be one of these letters, so "q" with Enter gets the message while "quit"
    // goes on to the synonyms.
    if (count < 2 && k == Key::Return && noSubjects.contains(typed)) {
        msgBox(QStringLiteral("Non ho trovato l'argomento che comincia con la lettera digitata nella lista."), 64,
               QStringLiteral("Ricerca dati"));
        return;
    }
    bool arming = true;
    // One character in the box with a count of 0, as after Back, and a key that is no letter. If
    // that key is Enter, the SearchListed branch below takes it in this same call.
    if (typed.size() == 1 && s.SearchListed == "" && count == 0 && !isLetter(k)) {
        s.SearchListed = "True";
        arming = false;
    }
    // Mode "C" sends the next Enter to the delayed search. With SearchActive empty, a first key in
    // an empty box stores count 1, the second key finds that 1 and sets "C", and Enter then starts
    // Timer3 unless SearchListed is "True". Once SearchActive is "Si", no key sets the mode.
    if (arming && s.SearchActive != "Si" && !(typed == QLatin1String(" ") && k == Key::Return)) {
        if (s.SearchActive == "" && k == Key::Back)
            s.SearchCaseMode = "C";
        if (s.SearchActive == "" && count == 1)
            s.SearchCaseMode = "C";
    }
    // The flag is used up before the step runs, so one Enter starts one listed search.
    if (!typed.isEmpty() && s.SearchListed == "True" && k == Key::Return) {
        s.SearchListed = Variant();
        s.SearchActive = "Si";
        searchStep();
        return;
    }
    if (s.SearchCaseMode == "C" && k == Key::Return) {
        // The term is stored before the timer starts, because Ch or a click in the result list may
        // run the search before the tick.
        s.SearchTerm = typed;
        Timer3->setEnabled(true);
        return;
    }
    // An empty box restarts the count at 1 whatever the key; Enter then ends at the test after
    // keep().
    if (typed.isEmpty()) {
        count = 1;
    } else if (k == Key::Back) {
        count = std::max(count - 1, 0);
        keep();
        return;
    } else if (k == Key::Return && !frame(9)->visible()) {
        // looked up below
    } else if (k == Key::Return) {
        s.SearchPass = Variant();
        s.SearchListed = Variant();
        s.SearchCaseMode = Variant();
        s.SearchActive = Variant();
        Label9->setCaption({});
        searchCommand();
        Combo1->setText({});
        count = 0;
        keep();
        return;
    } else if (frame(9)->visible()) {
        count = 0;
        keep();
        return;
    } else {
        ++count;
    }
    keep();
    if (k != Key::Return || typed.isEmpty())
        return;

    // Words the index does not list that lead to a subject all the same.
    static const struct {
        const char* typed;
        const char* procedure;
    } synonyms[] = {
        {"Radicali liberi", "TopicColesteroloEAntiossidanti"}, {"Depressione", "TopicDepressioneEdAnsia"},
        {"Ictus", "TopicInfartoEdIctus"},                      {"Alzheimer", "TopicMalattieECervello"},
        {"Anaerobico", "TopicAerobicoEdAnaerobico"},           {"quit", "TopicEsci"},
        {"Fumo", "TopicAnsiaEVizi"},                           {"Bulimia", "TopicAnoressiaEBulimia"},
    };
    // Exact entries come first, then synonyms, then first letters. A row with action None still
    // tries the synonyms but not the first letters, since those need a failed lookup.
    const int row = subjectTable().findByEntry(typed);
    if (row >= 0 && subjectTable()[row].action != SubjectRow::Action::None) {
        // As the double click does: no years of the page before stay under the new one.
        Label40->setCaption({});
        runRow(row);
        return;
    }
    for (const auto& w : synonyms)
        if (typed == QString::fromUtf8(w.typed)) {
            Label40->setCaption({});
            runTopic(QString::fromLatin1(w.procedure));
            return;
        }
    // First letters open the subject they brought to the top of the list,
    // as the index page's help tells the user; it then stands in the box.
    const int top = row < 0 ? Combo1->firstBeginning(typed) : -1;
    const int topRow = top < 0 ? -1 : subjectTable().findByEntry(Combo1->list(top));
    if (topRow >= 0 && subjectTable()[topRow].action != SubjectRow::Action::None) {
        Combo1->userSelect(top);
        Label40->setCaption({});
        runRow(topRow);
        return;
    }
    // Nothing matched, so the next key starts from a count of 0.
    s.RelatedIndex = 0;
}

// The caption of Label7 is the current position; no row number is kept. A caption missing from the
// table opens nothing, though the timers still start.
void Form5::previousSubject()
{
    app::SharedState& s = app::state();
    Timer5->setEnabled(true);
    s.SearchFromArrows = "Si";
    Ch();
    const QString title = Label7->caption();
    if (title == QLatin1String("Acqua")) {
        msgBox(QStringLiteral("Acqua è il primo termine della lista."), 64, QStringLiteral("Help"));
        return;
    }
    s.SearchActive = "Si";
    resetNewspaperIcon();
    const SubjectTable& table = subjectTable();
    const int row = table.findByTitle(title);
    const int before = row < 0 ? -1 : table.previous(row);
    if (before >= 0)
        openRow(before);
    Timer4->setEnabled(true);
}

// Returns the row it opened, or a negative number when there is none: at "Zenone", or when the
// caption is not in the table.
int Form5::nextSubject()
{
    app::SharedState& s = app::state();
    Timer5->setEnabled(true);
    s.SearchFromArrows = "Si";
    const QString title = Label7->caption();
    if (title == QLatin1String("Zenone")) {
        // The caption is tested before Ch, so at the last subject a waiting search is dropped, not
        // run.
        Timer3->setEnabled(false);
        msgBox(QStringLiteral("Zenone è l'ultimo termine della lista."), 64, QStringLiteral("Help"));
        return -1;
    }
    Ch();
    s.SearchActive = "Si";
    resetNewspaperIcon();
    const SubjectTable& table = subjectTable();
    const int row = table.findByTitle(title);
    const int after = row < 0 ? -1 : table.next(row);
    if (after >= 0)
        openRow(after);
    Timer4->setEnabled(true);
    return after;
}

// A click does not open a subject; it only brings forward a search that Timer3 still holds back.
void Form5::relatedClick()
{
    if (Timer3->enabled()) {
        Timer3->setEnabled(false);
        searchCommand();
    }
}

void Form5::relatedDblClick()
{
    Ch();
    resetNewspaperIcon();
    app::state().ArticleIconDone = "";
    const QString line = List1->text();
    // Header lines are caught before the lookup, so they bring the hint and not silence.
    if (line == RelatedHeader || line == searchHeader()) {
        msgBox(QStringLiteral("Fare doppio click sugli argomenti correlati nella lista per visualizzarli."), 48,
               QStringLiteral("Ricerca"));
        return;
    }
    const int row = subjectTable().findByTitle(line);
    if (row < 0)
        return;
    // Set before the page runs, so that it already holds while the page is built.
    app::state().RelatedListMode = "True";
    runRow(row);
}

// Any key resets the icon, but only Enter goes further. Unlike the double click it does not call
// Ch, so a waiting search stays waiting.
void Form5::relatedKeyPress(int k)
{
    resetNewspaperIcon();
    if (k != Key::Return)
        return;
    app::state().ArticleIconDone = "";
    const QString line = List1->text();
    // Shows the pane, then names the current subject: with "Acqua" on Label7 and the term "sale",
    // the header line gives: Acqua,  è il primo della lista - (argomento correlato a: "sale").
    const auto notice = [this](const char* where) {
        frame(9)->setVisible(true);
        msgBox(Label7->caption() + QString::fromUtf8(where) + app::state().SearchTerm.toText() + "\").", 64,
               QStringLiteral("Ricerca"));
    };
    if (line == RelatedHeader || line == searchHeader())
        return notice(",  è il primo della lista - (argomento correlato a: \"");
    // A line holding a single blank marks the end of the list.
    if (line == QLatin1String(" "))
        return notice(",  è l'ultimo della lista - (argomento correlato a: \"");
    const int row = subjectTable().findByTitle(line);
    if (row < 0)
        return;
    app::state().RelatedListMode = "True";
    runRow(row);
}

} // namespace vt::encyclopedia
