// The biorhythm window's side panel as the eye finds it: its pictures, its
// page texts flowing round the callout, and a waiting phase setting that a
// date typed or stepped ends first.
#include "ink.h"
#include "kit.h"
#include "biorhythm/bio1.h"
#include "platform/units.h"
#include <QFontMetricsF>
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

class BiorhythmSettingDateTest : public BiorhythmSidePanelTest {
protected:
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
};

} // namespace

TEST_F(BiorhythmSettingDateTest, ADateTypedOrSteppedEndsAWaitingSettingAsNewDoes)
{
    open();
    struct Case {
        const char* how;
        std::function<void()> date;
        const char* shown;
    };
    const Case cases[] = {
        {"day forward", [this] { click("Bio1.Image21"); }, "17/12/2026"},
        {"year back", [this] { click("Bio1.Image20"); }, "16/12/2025"},
        {"typed exploration date",
         [this] {
             answerInput("1/1/2010");
             dblClick("Bio1.Label78");
         },
         "01/01/2010"},
        {"system date",
         [this] {
             answerInput("16/12/2026");
             answer(No); // the machine's clock stays
             click("Bio1.Label37");
         },
         "16/12/2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        startSetting();
        EXPECT_TRUE(shiftButtonsShown());
        c.date();
        advance(300);
        EXPECT_NE(caption("Bio1.Label95"), "Salva");
        EXPECT_FALSE(shiftButtonsShown()) << "no dead controls stay";
        EXPECT_EQ(caption("Bio1.Label110"), "505050") << "the unsaved setting is dropped";
        EXPECT_EQ(bio().PhysicalShift, 0);
        EXPECT_EQ(caption("Bio1.Label37"), c.shown);
        // The save box is the days-lived box again: a click asks the exact age.
        answer(OK);
        click("Bio1.Label95");
        EXPECT_NE(lastBox().title, "Archivio");
        pick("Bio1.mnuNuovo");
        advance(300);
    }
}

TEST_F(BiorhythmSettingDateTest, NewsQuestionOnTheGridComesFirstAndTheDateWaitsOnIt)
{
    open();
    startSetting();
    S().GridDirty = "Si"; // corrections wait on the grid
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
