// The biorhythm window's side panel as the eye finds it: its pictures, its
// page texts flowing round the callout, and a waiting phase setting that a
// date typed or stepped, and every other road to a new chart, ends first.
#include "ink.h"
#include "kit.h"
#include "app/user_card.h"
#include "biorhythm/bio1.h"
#include "platform/data.h"
#include "platform/units.h"
#include <QFontMetricsF>
#include <algorithm>
#include <set>

using namespace vt;
using namespace vt::test;
using vt::biorhythm::Bio1;

namespace {

class BiorhythmSidePanelTest : public VitaloraTest {
protected:
    Bio1& bio() { return Forms::instance<Bio1>(); }
    void open()
    {
        S().BirthDate = QStringLiteral("05/03/1960");
        act([] { form<Bio1>().show(); });
        advance(1300);
    }
    static bool shows(const Control* c)
    {
        for (const QWidget* w = c; w; w = w->parentWidget())
            if (auto* k = dynamic_cast<const Control*>(w); k && !k->visible())
                return false;
        return true;
    }
};

// A picture control that takes clicks and shows: the colours it shows.
int coloursShown(Image& i)
{
    const QImage img = i.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    std::set<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            colours.insert(img.pixel(x, y));
    return int(colours.size());
}

} // namespace

TEST_F(BiorhythmSidePanelTest, EveryPictureThatTakesClicksShowsOneOnEveryPage)
{
    open();
    auto look = [&](const QString& view) {
        for (QWidget* w : bio().client()->findChildren<QWidget*>()) {
            auto* i = dynamic_cast<Image*>(w);
            if (!i || !shows(i) || !(i->onClick || i->onDblClick))
                continue;
            SCOPED_TRACE((view + ": " + i->objectName()).toStdString());
            EXPECT_FALSE(i->picture().isEmpty());
            EXPECT_GT(coloursShown(*i), 2) << "a picture is drawn there";
        }
    };
    look("the opening view");
    // Every page of the cycle, from the first: the page-turn icon on each, the
    // newspaper link on the eleven that have one.
    pick("Bio1.mnuProgramma");
    int links = 0;
    for (int page = 0; page < 12; ++page) {
        const QString title = caption("Bio1.Label96");
        ASSERT_TRUE(visible("Bio1.Image25")) << qPrintable(title);
        links += visible("Bio1.Image43");
        look(title);
        if (page < 11)
            click("Bio1.Command4");
    }
    EXPECT_EQ(links, 11);
    EXPECT_EQ(caption("Bio1.Label96"), "Impostazioni");
}

namespace {

// A page with a callout as the work gives it: its paragraphs and where the callout stands.
struct CalloutPage {
    const char* menu;
    const char* title;
    int paragraphs;
    const char* firstWords;
    const char* lastParagraph; // "" where the work gives only the subject
    const char* tooltip;
    int left, top;
};

const CalloutPage CalloutPages[] = {
    {"mnuProgramma", "Programma", 4, "Programma per il calcolo comparato dei bioritmi", "", "Comandi e utilità", 6920,
     2600},
    {"mnuSpiegazioni", "Notizie storiche", 2,
     "La conoscenza della presenza di ritmi regolari che scandiscono la vita umana è di antica data", "",
     "Ritmo creativo-istintivo", 7140, 4520},
    {"mnuScienza", "Validità scientifica", 4,
     "Anche se la scoperta dei bioritmi è avvenuta grazie allo studio di ricercatori", "", "Scienza e bioritmi", 2020,
     2120},
    {"mnuRitmi", "Altri ritmi", 3, "Sono molti i ritmi che influenzano il nostro organismo", "", "Ritmi circadiani",
     3200, 2100},
    {"mnuTracciato", "Lettura del tracciato", 3,
     "I bioritmi subiscono l'influenza di un innumerevole numero di fattori",
     "(Per l'impostazione personalizzata premere Avanti o Ctrl+Ins).", "Verifica del tracciato", 3700, 4275},
    {"mnuLuna", "Fasi lunari", 3, "La posizione della Luna ha sempre avuto significati scientifici e religiosi",
     "Per calcolare la data del giorno di Pasqua cliccare sul richiamo.", "Calcolo della data di Pasqua", 7080, 4520},
    {"mnuSettaggio", "Impostazioni", 4, "In questo programma è possibile impostare un grafico di bioritmi personalizzato",
     "", "Fasatura dei bioritmi", 6760, 1640},
};

// One line of a label's text as it stands: characters `from` to `to` of its drawn text.
struct Shown {
    int from, to;
    QRectF at;
};

// Where the ink of `letters` stands when they are drawn at a place of a line.
QRectF inkOf(const Label& text, const QRectF& at, const QString& letters)
{
    const QFontMetricsF fm(text.font().toQFont());
    const QRectF glyphs = fm.tightBoundingRect(letters);
    return QRectF(at.left(), at.top() + fm.ascent() + glyphs.top(), at.width(), glyphs.height());
}

std::vector<Shown> linesOf(const Label& text)
{
    std::vector<Shown> out;
    const QString t = text.drawnText();
    for (int i = 0; i < t.size(); ++i) {
        if (t[i].isSpace())
            continue;
        const std::optional<QRectF> r = text.lineOf(i);
        if (!r)
            continue;
        if (!out.empty() && out.back().at == *r && !t.mid(out.back().to, i - out.back().to).contains('\n'))
            out.back().to = i + 1;
        else
            out.push_back({i, i + 1, *r});
    }
    return out;
}

} // namespace

TEST_F(BiorhythmSidePanelTest, ThePageTextIsItsParagraphsAndFlowsRoundTheCalloutWithoutHoles)
{
    open();
    auto* text = as<Label>("Bio1.Label94");
    auto* callout = as<Control>("Bio1.Command1");
    const QFontMetricsF fm(text->font().toQFont());
    const double blank = fm.horizontalAdvance(' ');
    for (const CalloutPage& page : CalloutPages) {
        SCOPED_TRACE(page.title);
        pick(QStringLiteral("Bio1.") + page.menu);
        ASSERT_EQ(caption("Bio1.Label96"), QString::fromUtf8(page.title));
        ASSERT_TRUE(visible("Bio1.Command1"));
        EXPECT_EQ(callout->tooltip(), QString::fromUtf8(page.tooltip));

        // The text is the page's paragraphs joined by line breaks, and nothing else.
        const QString shown = caption("Bio1.Label94");
        EXPECT_FALSE(shown.contains(QChar(0x00A0))) << "no blanks pushing words";
        const QStringList paragraphs = shown.split("\r\n");
        EXPECT_EQ(paragraphs.size(), page.paragraphs);
        EXPECT_TRUE(paragraphs.front().startsWith(QString::fromUtf8(page.firstWords)));
        if (*page.lastParagraph)
            EXPECT_EQ(paragraphs.back(), QString::fromUtf8(page.lastParagraph));
        for (const QString& p : paragraphs)
            EXPECT_EQ(p, p.trimmed());

        const QRectF button = callout->geometry().translated(-text->geometry().topLeft());
        const std::vector<Shown> lines = linesOf(*text);
        ASSERT_FALSE(lines.empty());
        const QString t = text->drawnText();

        // No letter under the callout (its edge rows of pixels may meet the
        // empty margin of a line), and every word inside the text's box.
        for (int i = 0; i < t.size(); ++i)
            if (!t[i].isSpace())
                if (const auto r = text->rangeOf(i, 1)) {
                    EXPECT_FALSE(inkOf(*text, *r, t.mid(i, 1)).intersects(button.adjusted(0, 1.5, 0, -1.5)))
                        << "'" << t.mid(i, 12).toStdString() << "' under it";
                    EXPECT_TRUE(QRectF(text->rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(*r))
                        << t.mid(i, 12).toStdString();
                }
        EXPECT_EQ(inkAround(*callout, *text).under, 0);

        // It stands at its place in the page, on the line there; a place below
        // the text's end, beside no word, gives way to the end itself.
        const Shown& end = lines.back();
        const double row = end.at.height();
        const double placeMiddle = (page.top - text->top()) / 15.0 + button.height() / 2;
        if (placeMiddle >= end.at.bottom()) {
            const QRectF last = *text->rangeOf(end.to - 1, 1);
            EXPECT_NEAR(button.center().y(), last.center().y(), 1.0) << "on the last line";
            EXPECT_GE(button.left(), last.right());
            EXPECT_LE(button.left(), last.right() + 2 * blank + 1) << "right after the last word";
        } else {
            EXPECT_EQ(callout->left(), page.left);
            EXPECT_LE(std::abs(callout->top() - page.top), twips(int(std::ceil(row / 2)) + 1));
            const double onLine = std::fmod(button.center().y() - lines.front().at.top(), row);
            EXPECT_NEAR(onLine, row / 2, 1.0) << "centred on its line";
        }
        // Either way it stands in a line of the text, not apart from it.
        bool inALine = false;
        for (const Shown& l : lines)
            inALine |= std::min(l.at.bottom(), button.bottom()) - std::max(l.at.top(), button.top()) > row / 2;
        EXPECT_TRUE(inALine);

        // No holes: a line ends where the next word would no longer fit before
        // the callout or the text's edge.
        for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
            const Shown& l = lines[k];
            const Shown& next = lines[k + 1];
            if (t.mid(l.to, next.from - l.to).contains('\n'))
                continue; // the paragraph's end
            int wordEnd = next.from;
            while (wordEnd < t.size() && !t[wordEnd].isSpace())
                ++wordEnd;
            const QString word = t.mid(next.from, wordEnd - next.from);
            const bool rowOfButton = std::min(l.at.bottom(), button.bottom()) - std::max(l.at.top(), button.top()) >
                                     row / 4;
            const double edge = rowOfButton && button.left() >= l.at.right() ? button.left() : text->width() / 15.0;
            EXPECT_LT(edge - l.at.right(), fm.horizontalAdvance(' ' + word) + blank + 1)
                << "a hole after '" << t.mid(l.from, l.to - l.from).right(20).toStdString() << "'";
        }
    }
}

TEST_F(BiorhythmSidePanelTest, TheDateWizardsTextsFlowRoundTheirCalloutToo)
{
    open();
    auto* text = as<Label>("Bio1.Label94");
    auto* callout = as<Control>("Bio1.Command1");
    for (const char* box : {"Bio1.Label90", "Bio1.Label78"}) {
        SCOPED_TRACE(box);
        click(box);
        ASSERT_TRUE(visible("Bio1.Command1"));
        EXPECT_FALSE(caption("Bio1.Label94").contains(QChar(0x00A0)));
        EXPECT_EQ(caption("Bio1.Label94").count("\r\n"), 2) << "three paragraphs, no breaks by hand";
        const QRectF button = callout->geometry().translated(-text->geometry().topLeft());
        const QString t = text->drawnText();
        for (int i = 0; i < t.size(); ++i)
            if (!t[i].isSpace())
                if (const auto r = text->rangeOf(i, 1))
                    EXPECT_FALSE(inkOf(*text, *r, t.mid(i, 1)).intersects(button.adjusted(0, 1.5, 0, -1.5)))
                        << t.mid(i, 12).toStdString();
        EXPECT_EQ(inkAround(*callout, *text).under, 0);
        bool inALine = false;
        for (const Shown& l : linesOf(*text))
            inALine |= std::min(l.at.bottom(), button.bottom()) - std::max(l.at.top(), button.top()) > l.at.height() / 2;
        EXPECT_TRUE(inALine) << "it stands among the words";
        click("Bio1.Command3");
    }
}

// --- A waiting phase setting and the dates ---

namespace {

const QString ThreeUp = "Fisico 53 - Intellettivo 50 - Emozionale 50";
const QString KeepQuestion = "Le nuove impostazioni dei bioritmi (" + ThreeUp +
                             ") non sono state salvate.\r\n\r\nVuoi salvarle?\r\n\r\n(N.B. Scegliendo No, la "
                             "nuova fasatura dei cicli sarà annullata).";

class BiorhythmSettingDateTest : public BiorhythmSidePanelTest {
protected:
    // The run's card, stored with no shift.
    void openOnCard()
    {
        data::RecordSource cards;
        cards.setRecordSource("Utente");
        cards.refresh();
        cards.addNew({{"Numero", 1}, {"Nome utente", "Anna"}, {"Nascita", "05/03/1960"}, {"Settaggio", "505050"}});
        ASSERT_TRUE(app::takeRunsCard(cards));
        open();
    }
    QString storedSetting()
    {
        data::RecordSource cards;
        cards.setRecordSource("Utente");
        cards.refresh();
        return cards.find("Numero", Variant(1)) ? cards.field("Settaggio").toText() : "<none>";
    }
    // "Set" on the settings page, then one day more for the physical cycle.
    void startSetting()
    {
        pick("Bio1.mnuSettaggio");
        click("Bio1.Command3");
        ASSERT_EQ(caption("Bio1.Label95"), "Salva");
        click("Bio1.PhysicalPlus");
        advance(300);
        ASSERT_EQ(caption("Bio1.Label110"), "515050");
    }
    bool shiftButtonsShown()
    {
        bool all = true, any = false;
        for (const char* b : {"Bio1.PhysicalMinus", "Bio1.PhysicalPlus", "Bio1.IntellectualMinus",
                              "Bio1.IntellectualPlus", "Bio1.EmotionalMinus", "Bio1.EmotionalPlus"}) {
            all &= visible(b);
            any |= visible(b);
        }
        EXPECT_EQ(all, any);
        return any;
    }
    // The wizard's steps by its scroll bar, up to the year shown.
    void wizardDate(const char* opener, int d, int m, int y)
    {
        auto* bar = as<HScrollBar>("Bio1.HScroll1");
        click(opener);
        for (int v : {d, m, y}) {
            act([bar, v] { bar->setValue(v); });
            if (v != y)
                click("Bio1.Command2");
        }
    }
    int keepQuestions()
    {
        return int(std::count_if(boxes().begin(), boxes().end(), [](const Box& b) { return b.text == KeepQuestion; }));
    }
};

} // namespace

// Every way the date changes, with each answer to the question on a shifted
// setting: what the setting's caption, the chart's date and the card then say.
TEST_F(BiorhythmSettingDateTest, ADateChangeAsksWhetherToKeepAShiftedSetting)
{
    struct Way {
        const char* how;
        std::function<void(int reply)> change; // scripts the boxes in the order they come, then acts
        std::function<bool()> changed;
    };
    const Way ways[] = {
        {"day forward",
         [this](int r) {
             answer(r);
             click("Bio1.Image21");
         },
         [this] { return caption("Bio1.Label37") == "17/12/2026"; }},
        {"day back",
         [this](int r) {
             answer(r);
             click("Bio1.Image23");
         },
         [this] { return caption("Bio1.Label37") == "15/12/2026"; }},
        {"month forward",
         [this](int r) {
             answer(r);
             click("Bio1.Image24");
         },
         [this] { return caption("Bio1.Label37") == "16/01/2027"; }},
        {"typed exploration date",
         [this](int r) {
             answerInput("1/1/2010");
             answer(r);
             dblClick("Bio1.Label78");
         },
         [this] { return caption("Bio1.Label37") == "01/01/2010"; }},
        {"the exploration wizard's OK",
         [this](int r) {
             wizardDate("Bio1.Label78", 5, 3, 2010);
             answer(r);
             click("Bio1.Command4");
         },
         [this] { return caption("Bio1.Label37") == "05/03/2010"; }},
        {"typed system date",
         [this](int r) {
             answerInput("20/12/2026");
             answer(r);
             if (r != Cancel)
                 answer(Yes); // the machine's own confirmation
             click("Bio1.Label37");
         },
         [this] { return clock_->systemDatesSet.size() == 1; }},
        {"typed birth date",
         [this](int r) {
             answerInput("1/2/1971");
             answer(r);
             dblClick("Bio1.Label90");
         },
         [this] { return text("Bio1.Text5") == "01/02/1971"; }},
        {"the birth wizard's OK",
         [this](int r) {
             wizardDate("Bio1.Label90", 12, 8, 1975);
             answer(r);
             click("Bio1.Command4");
         },
         [this] { return text("Bio1.Text5") == "12/08/1975"; }},
    };
    for (const Way& w : ways)
        for (const int reply : {Yes, No, Cancel}) {
            SCOPED_TRACE(std::string(w.how) + (reply == Yes ? ", Sì" : reply == No ? ", No" : ", Annulla"));
            endWorld();
            startWorld();
            openOnCard();
            pick("Bio1.mnuSettaggio");
            click("Bio1.Command3");
            for (int i = 0; i < 3; ++i)
                click("Bio1.PhysicalPlus");
            advance(300); // the arrows come back after the recompute
            ASSERT_EQ(caption("Bio1.Label79"), ThreeUp);
            w.change(reply);
            advance(300);
            EXPECT_EQ(keepQuestions(), 1);
            const auto asked = std::find_if(boxes().begin(), boxes().end(), [](const Box& b) { return b.text == KeepQuestion; });
            ASSERT_NE(asked, boxes().end());
            EXPECT_EQ(asked->title, "Archivio");
            EXPECT_EQ(asked->code, 35);
            if (reply == Cancel) {
                EXPECT_FALSE(w.changed()) << "the date stays";
                EXPECT_EQ(caption("Bio1.Label37"), "16/12/2026");
                EXPECT_EQ(caption("Bio1.Label95"), "Salva") << "the setting still waits";
                EXPECT_TRUE(shiftButtonsShown());
                if (visible("Bio1.Frame3"))
                    click("Bio1.Command3"); // the wizard left: its boxes come back
                EXPECT_EQ(caption("Bio1.Label79"), ThreeUp);
                EXPECT_EQ(bio().PhysicalShift, 3);
                EXPECT_EQ(storedSetting(), "505050");
                continue;
            }
            EXPECT_TRUE(w.changed()) << "the date changed";
            EXPECT_NE(caption("Bio1.Label95"), "Salva");
            EXPECT_FALSE(shiftButtonsShown());
            EXPECT_NE(caption("Bio1.Label79"), ThreeUp);
            EXPECT_EQ(storedSetting(), reply == Yes ? "535050" : "505050");
            const bool birth = std::string(w.how).find("birth") != std::string::npos;
            // A new birth date starts from no shift, whatever the card keeps.
            EXPECT_EQ(bio().PhysicalShift, reply == Yes && !birth ? 3 : 0);
            if (!birth)
                EXPECT_EQ(caption("Bio1.Label110"), reply == Yes ? "535050" : "505050");
        }
}

TEST_F(BiorhythmSettingDateTest, ASettingWithoutAShiftEndsWithoutAQuestion)
{
    open();
    for (const bool back : {false, true}) {
        pick("Bio1.mnuSettaggio");
        click("Bio1.Command3");
        if (back) {
            // A shift taken back is no shift.
            click("Bio1.EmotionalPlus");
            click("Bio1.EmotionalMinus");
        }
        ASSERT_EQ(std::tuple(bio().PhysicalSetting, bio().IntellectualSetting, bio().EmotionalSetting),
                  std::tuple(50, 50, 50));
        advance(300);
        click("Bio1.Image21");
        advance(300);
        EXPECT_NE(caption("Bio1.Label95"), "Salva");
        EXPECT_FALSE(shiftButtonsShown());
        EXPECT_EQ(caption("Bio1.Label37"), "17/12/2026");
        expectNoBoxes();
        pick("Bio1.mnuNuovo");
        advance(300);
    }
}

TEST_F(BiorhythmSettingDateTest, NewsQuestionOnTheGridComesFirstAndTheDateWaitsOnIt)
{
    open();
    startSetting();
    // A correction waits on the grid.
    {
        data::RecordSource cards;
        cards.setRecordSource("Utente");
        cards.refresh();
        cards.addNew({{"Numero", 1}, {"Nome utente", "Anna"}, {"Settaggio", "505050"}});
    }
    act([] {
        biorhythm::Bio1& b = form<biorhythm::Bio1>();
        b.DataGrid1->reload();
        b.DataGrid1->userEdit(0, 1, "Annamaria");
    });
    ASSERT_FALSE(form<biorhythm::Bio1>().DataGrid1->pendingEdits().empty());
    answer(No);
    click("Bio1.Image21");
    EXPECT_EQ(lastBox().title, "Griglia Archivio");
    EXPECT_EQ(caption("Bio1.Label37"), "16/12/2026") << "the step waits";
    // The setting waits too, and its buttons still shift.
    EXPECT_EQ(caption("Bio1.Label95"), "Salva");
    ASSERT_TRUE(shiftButtonsShown());
    advance(300);
    click("Bio1.PhysicalPlus");
    EXPECT_EQ(caption("Bio1.Label110"), "525050");
}

TEST_F(BiorhythmSettingDateTest, ARecomputeThatIsNoDateLeavesTheSettingWaiting)
{
    open();
    startSetting();
    click("Bio1.Image9"); // "Evidenzia" redraws
    advance(300);
    EXPECT_EQ(caption("Bio1.Label95"), "Salva");
    EXPECT_TRUE(shiftButtonsShown());
    click("Bio1.PhysicalPlus");
    advance(300);
    EXPECT_EQ(caption("Bio1.Label110"), "525050") << "the buttons still shift";
    EXPECT_EQ(bio().PhysicalShift, 2);
}

// "Set" clicked before the window's first tick has taken the card: the
// setting starts on the card taken at once, and the tick does not come back
// over it; without a birth date the setting is refused as it is later.
TEST_F(BiorhythmSettingDateTest, ASettingStartedAtOnceOutlivesTheFirstTick)
{
    S().BirthDate = QStringLiteral("05/03/1960");
    act([] { form<Bio1>().show(); });
    pick("Bio1.mnuSettaggio");
    click("Bio1.Command3");
    click("Bio1.PhysicalPlus");
    advance(1300);
    EXPECT_EQ(caption("Bio1.Label95"), "Salva");
    EXPECT_EQ(caption("Bio1.Label79"), "Fisico 51 - Intellettivo 50 - Emozionale 50");
    answer(No);
    click("Bio1.Image21");
    EXPECT_TRUE(lastBox().text.startsWith("Le nuove impostazioni dei bioritmi (Fisico 51 - Intellettivo 50 - "
                                          "Emozionale 50) non sono state salvate."))
        << lastBox().text.toStdString();

    endWorld();
    startWorld();
    act([] { form<Bio1>().show(); });
    pick("Bio1.mnuSettaggio");
    answer(OK);
    click("Bio1.Command3");
    EXPECT_EQ(lastBox().text, "Impossibile procedere ad una nuova impostazione personalizzata, i dati "
                              "dell'archivio non sono disponibili.");
    EXPECT_NE(caption("Bio1.Label95"), "Salva");
}

// --- Every other road that would end a shifted setting ---

namespace {

class BiorhythmSettingRoadTest : public BiorhythmSettingDateTest {
protected:
    void addCard(int number, const QString& name)
    {
        data::RecordSource cards;
        cards.setRecordSource("Utente");
        cards.refresh();
        cards.addNew({{"Numero", number}, {"Nome utente", name}, {"Nascita", "05/03/1960"}, {"Settaggio", "505050"}});
    }
    QString storedOn(int number)
    {
        data::RecordSource cards;
        cards.setRecordSource("Utente");
        cards.refresh();
        return cards.find("Numero", Variant(number)) ? cards.field("Settaggio").toText() : "<none>";
    }
    // "Set", then three days more for the physical cycle.
    void startShifted()
    {
        pick("Bio1.mnuSettaggio");
        click("Bio1.Command3");
        for (int i = 0; i < 3; ++i)
            click("Bio1.PhysicalPlus");
        advance(300);
        ASSERT_EQ(caption("Bio1.Label79"), ThreeUp);
    }
    void searchFor(const QString& term)
    {
        answerInput(term);
        pick("Bio1.mnuSanti");
        advance(200);
        ASSERT_EQ(bio().SaintSearch, "No");
    }
    // The settings box reads what it read before the road: a side-panel page shows its own there.
    void expectStillWaiting(const QString& settingsBox = ThreeUp)
    {
        if (visible("Bio1.Frame3") && bio().Label96->caption().startsWith("Data"))
            click("Bio1.Command3"); // the wizard left: its boxes come back
        EXPECT_EQ(caption("Bio1.Label95"), "Salva");
        EXPECT_TRUE(shiftButtonsShown());
        EXPECT_EQ(caption("Bio1.Label79"), settingsBox);
        EXPECT_EQ(caption("Bio1.Label110"), "535050");
        EXPECT_EQ(bio().PhysicalShift, 3);
        EXPECT_EQ(storedSetting(), "505050");
    }
};

} // namespace

// The roads that bring a new chart while a shifted setting waits: each asks
// the one question; Sì stores the setting, No drops it, and Annulla leaves
// the window as it stood, the setting waiting with its buttons.
TEST_F(BiorhythmSettingRoadTest, EveryRoadToANewChartAsksAboutAShiftedSetting)
{
    struct Road {
        const char* how;
        std::function<void()> before;       // brings the window to the road
        std::function<void(int reply)> act; // scripts the boxes in the order they come, then acts
        bool dayStays, commentStays;        // on Annulla the chart shows the same day, the box the same text
        std::function<bool()> untouched;    // anything else the road would have changed
    };
    const Road roads[] = {
        {"the birth-date box answered Annulla", {},
         [this](int r) {
             answerInput("");
             answer(r);
             dblClick("Bio1.Label90");
         },
         true, true, {}},
        {"the system-date box answered Annulla", {},
         [this](int r) {
             answerInput("");
             answer(r);
             click("Bio1.Label37");
         },
         true, true, {}},
        {"a search stopped by a click on the commentary", [this] { searchFor("zzz"); },
         [this](int r) {
             answer(r);
             click("Bio1.Text10");
         },
         true, true, {}},
        {"Enter in the commentary during a search", [this] { searchFor("zzz"); },
         [this](int r) {
             answer(r);
             key("Bio1.Text10", 13);
         },
         true, false, {}}, // the key itself goes on into the box
        {"Backspace in the commentary", [this] { tabTo("Bio1.Text10"); },
         [this](int r) {
             answer(r);
             key("Bio1.Text10", 8);
         },
         true, false, {}},
        {"a search that finds nothing", [this] { searchFor("zzz"); },
         [this](int r) {
             answer(OK); // "Non è stato trovato il Santo cercato.."
             answer(r);
             advance(5000);
         },
         false, false, {}},
        {"the dark colour scheme", {},
         [this](int r) {
             answer(r);
             pick("Bio1.mnuSfondo");
         },
         true, true, [this] { return bio().backColor() != 0x300000u; }},
        {"the fourth cycle of the page \"Notizie storiche\"", [this] { pick("Bio1.mnuSpiegazioni"); },
         [this](int r) {
             answer(Yes); // "Vuoi visualizzare il quarto ciclo azzurro della creatività?"
             answer(r);
             click("Bio1.Command1");
         },
         true, true, [this] { return bio().FourthCycleOn.isEmpty(); }},
    };
    for (const Road& road : roads)
        for (const int reply : {Yes, No, Cancel}) {
            SCOPED_TRACE(std::string(road.how) + (reply == Yes ? ", Sì" : reply == No ? ", No" : ", Annulla"));
            endWorld();
            startWorld();
            openOnCard();
            startShifted();
            if (road.before)
                road.before();
            const QString day = caption("Bio1.Label37"), comment = text("Bio1.Text10"),
                          settingsBox = caption("Bio1.Label79");
            road.act(reply);
            advance(300);
            const auto asked = std::find_if(boxes().begin(), boxes().end(), [](const Box& b) { return b.text == KeepQuestion; });
            if (asked == boxes().end()) {
                ADD_FAILURE() << "the setting was not asked about";
                continue;
            }
            EXPECT_EQ(keepQuestions(), 1);
            EXPECT_EQ(asked->title, "Archivio");
            EXPECT_EQ(asked->code, 35);
            EXPECT_TRUE(bio().SaintSearch.isEmpty()) << "a search stops whatever the answer";
            if (reply == Cancel) {
                if (road.dayStays)
                    EXPECT_EQ(caption("Bio1.Label37"), day);
                if (road.commentStays)
                    EXPECT_EQ(text("Bio1.Text10"), comment);
                if (road.untouched)
                    EXPECT_TRUE(road.untouched());
                expectStillWaiting(settingsBox);
                continue;
            }
            EXPECT_EQ(caption("Bio1.Label37"), "16/12/2026") << "a new chart for today";
            EXPECT_NE(caption("Bio1.Label95"), "Salva");
            EXPECT_FALSE(shiftButtonsShown());
            EXPECT_NE(caption("Bio1.Label79"), ThreeUp);
            EXPECT_EQ(storedSetting(), reply == Yes ? "535050" : "505050");
            EXPECT_EQ(caption("Bio1.Label110"), reply == Yes ? "535050" : "505050");
            EXPECT_EQ(bio().PhysicalShift, reply == Yes ? 3 : 0);
        }
}

// A typed date that is no date is refused with its message before anything
// is asked, and the shifted setting waits on as it was.
TEST_F(BiorhythmSettingRoadTest, AMistypedDateIsRefusedBeforeTheQuestion)
{
    const QString Invalid = QString::fromUtf8("La data immessa non è valida.");
    struct Typed {
        const char* how;
        std::function<void()> act;
        int refusals;
    };
    const Typed typed[] = {
        {"typed exploration date",
         [this] {
             answerInput("31/02/2010");
             answer(OK);
             dblClick("Bio1.Label78");
         },
         1},
        {"the exploration wizard's OK",
         [this] {
             wizardDate("Bio1.Label78", 31, 2, 2010);
             answer(OK);
             click("Bio1.Command4");
         },
         1},
        {"typed system date",
         [this] {
             answerInput("31/02/2026");
             answer(OK);
             click("Bio1.Label37");
         },
         1},
        // The birth date is read three times, and each reading says so.
        {"typed birth date",
         [this] {
             answerInput("1/13/1971");
             for (int i = 0; i < 3; ++i)
                 answer(OK);
             dblClick("Bio1.Label90");
         },
         3},
        {"the birth wizard's OK",
         [this] {
             wizardDate("Bio1.Label90", 31, 2, 1975);
             for (int i = 0; i < 3; ++i)
                 answer(OK);
             click("Bio1.Command4");
         },
         3},
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.how);
        endWorld();
        startWorld();
        openOnCard();
        startShifted();
        t.act();
        advance(300);
        EXPECT_EQ(keepQuestions(), 0);
        const auto refusals = std::count_if(boxes().begin(), boxes().end(), [&](const Box& b) {
            return b.text == Invalid && b.code == 16 && b.title == "Errore";
        });
        EXPECT_EQ(refusals, t.refusals);
        EXPECT_TRUE(clock_->systemDatesSet.empty());
        expectStillWaiting();
    }
}

// The card-number box moves to another card: the setting that waits is the
// card shown's, so it is asked about and stored there before the move, and a
// number of no card is refused before anything is asked.
TEST_F(BiorhythmSettingRoadTest, TheCardNumberBoxSettlesTheSettingOnTheCardShown)
{
    auto enter = [this](const QString& number) {
        act([this] { bio().Text6->setText({}); });
        if (!focusByHand("Bio1.Text6"))
            tabTo("Bio1.Text6");
        type("Bio1.Text6", number);
        key("Bio1.Text6", 13);
    };
    for (const int reply : {Yes, No, Cancel}) {
        SCOPED_TRACE(reply == Yes ? "Sì" : reply == No ? "No" : "Annulla");
        endWorld();
        startWorld();
        addCard(2, "Bruno");
        openOnCard();
        startShifted();
        answer(OK);
        enter("7");
        EXPECT_EQ(keepQuestions(), 0) << "no card 7: only its refusal";
        answer(reply);
        enter("2");
        advance(1300);
        EXPECT_EQ(keepQuestions(), 1);
        EXPECT_EQ(storedOn(2), "505050") << "the card moved to is not written";
        if (reply == Cancel) {
            EXPECT_EQ(caption("Bio1.Label86"), "1") << "the card shown stays";
            expectStillWaiting();
            continue;
        }
        EXPECT_EQ(caption("Bio1.Label86"), "2");
        EXPECT_EQ(caption("Bio1.Label38"), "Bruno");
        EXPECT_NE(caption("Bio1.Label95"), "Salva");
        EXPECT_FALSE(shiftButtonsShown());
        EXPECT_EQ(storedOn(1), reply == Yes ? "535050" : "505050");
    }
}
