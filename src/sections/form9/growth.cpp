// The growth table: its choices, the OK that turns them into the growth
// score, the letter code, the advice and the chant, and the renewal that
// brings the table back filled from the code of the last answer.
#include "sections/form9.h"
#include "form9_parts.h"
#include "app/user_card.h"
#include "sections/soul_content.h"

namespace vt::sections {

using app::state;
using namespace form9;

namespace {

// The choices the table keeps are the run's card's user's: the next user's table starts empty.
const bool choicesGoWithTheCard = app::forgetsWithRunsCard([] { state().GrowthLabelSaved = Variant(); });

} // namespace

// The saved code is emptied by the hook above; this clears the controls themselves, which
// RenewGrowthTable() would otherwise read back through selection(). The clearing is unconditional,
// the return to the opening view is not.
void Form9::forgetRunsCard()
{
    // On screen or not, the table holds the last user's choices.
    clearTable();
    // An answer chosen, the table or the advice on screen are the last user's: the window goes back to
    // its opening view.
    if (answeredOn({Option1, Option2, Option3, Option4, Option5, Option6},
                   {Label2, Picture3, Label3, Picture4, Frame3, Label6, Label7}))
        ResetToOpeningView();
}

// Builds the table hidden, with its answer labels. The option numbers matter beyond the names:
// selection() and choose() work out each choice from them, so every frame must keep its unbroken
// run of numbers.
void Form9::buildTable()
{
    Frame3 = make<Frame>(QStringLiteral("Frame3"), 1920, 1320, 8220, 6495);
    Frame3->setCaption(QStringLiteral("Attività svolte o doti da valorizzare"));
    Frame3->setFont(bold(9.75));
    Frame3->setBackColor(TableBack);
    Frame3->setVisible(false);

    auto frame = [this](const char* name, int l, int t, int w, int h) {
        Frame* f = make<Frame>(QString::fromLatin1(name), l, t, w, h, Frame3);
        f->setBackColor(TableBack);
        return f;
    };
    auto option = [this](Frame* in, int n, const char* caption, int top) {
        OptionButton* o = make<OptionButton>(QStringLiteral("Option%1").arg(n), 180, top, 3540, 315, in);
        o->setCaption(QString::fromUtf8(caption));
        o->setFont(bold(8.25));
        o->setBackColor(TableBack);
        // Option7 goes to slot 0 and Option21 to slot 14.
        Options[size_t(n - 7)] = o;
        return o;
    };
    // Left column: Frame4, Frame5, Frame7, Frame8; right column: Frame6, the information and OK.
    Frame4 = frame("Frame4", 180, 360, 3900, 1980);
    // The order fixes the meaning of the choice: the first caption is Option7 and choice 1, the
    // last is Option11 and choice 5.
    const char* frame4[] = {"Nuoto \\ Sicurezza", "Pesistica \\ Forza", "Arti marziali \\ Coraggio",
                            "Filosofia \\ Volontà ", "Preghiera \\ Bontà"};
    for (int i = 0; i < 5; ++i)
        option(Frame4, 7 + i, frame4[i], 180 + i * 345);
    Frame5 = frame("Frame5", 180, 2460, 3900, 960);
    // Unlike the options of a frame, the two boxes are independent and can both be ticked.
    auto check = [this](const char* name, const char* caption, int top) {
        CheckBox* c = make<CheckBox>(QString::fromLatin1(name), 180, top, 3540, 315, Frame5);
        c->setCaption(QString::fromUtf8(caption));
        c->setFont(bold(8.25));
        c->setBackColor(TableBack);
        return c;
    };
    Check1 = check("Check1", "Musica \\ Intelligenza", 180);
    Check2 = check("Check2", "Meditazione \\ Costanza", 525);
    Frame7 = frame("Frame7", 180, 3540, 3900, 960);
    option(Frame7, 18, "Calcolo \\ Attenzione", 180);
    option(Frame7, 19, "Studio \\ Concentrazione", 525);
    Frame8 = frame("Frame8", 180, 4620, 3900, 960);
    option(Frame8, 20, "Disegno \\ Aspetto esteriore", 180);
    option(Frame8, 21, "Ginnastica \\ Efficienza fisica", 525);

    Frame6 = frame("Frame6", 4200, 360, 3840, 2325);
    // These take Option12 to Option17, the run between Frame4 and Frame7, although the frame is
    // built last.
    const char* frame6[] = {"Pittura \\ Immaginazione", "Bellezza interiore \\ Poetica",
                            "Fondo \\ Indifferenza al dolore", "Corsa \\ Resistenza",
                            "Sci \\ Amore per la naura", "Volontariato \\ Tolleranza"};
    for (int i = 0; i < 6; ++i)
        option(Frame6, 12 + i, frame6[i], 180 + i * 345);

    Frame2 = make<Frame>(QStringLiteral("Frame2"), 4200, 2820, 1695, 1095, Frame3);
    Frame2->setCaption(QStringLiteral("Info"));
    Frame2->setFont(bold(8.25));
    Frame2->setBackColor(TableBack);
    Command1 = make<CommandButton>(QStringLiteral("Command1"), 480, 420, 735, 435, Frame2);
    Command1->setCaption(QStringLiteral("?"));
    Command1->setFont(bold(9.75));
    Command1->setTooltip(QStringLiteral("Informazioni sulla tabella"));
    Command3 = make<CommandButton>(QStringLiteral("Command3"), 6240, 4860, 1695, 615, Frame3);
    Command3->setCaption(QStringLiteral("OK"));
    Command3->setFont(bold(12));

    Command1->onClick = [this] { tableInformation(); };
    Command3->onClick = [this] { tableOk(); };

    // The card's values, never shown.
    Label11 = make<Label>(QStringLiteral("Label11"), 1320, 720, 495, 375);
    Label11->setVisible(false);
    // Holds the letter code of the last answer. RenewGrowthTable() fills it again from the shared
    // state before decoding it.
    Label12 = make<Label>(QStringLiteral("Label12"), 10440, 720, 1215, 375);
    Label12->setVisible(false);

    // The answer, under the table.
    Label6 = make<Label>(QStringLiteral("Label6"), 2160, 1380, 7935, 3660);
    Label6->setFont(bold(12));
    Label6->setForeColor(DarkGrey);
    Label6->setBackStyle(0);
    Label6->setVisible(false);
    Label7 = make<Label>(QStringLiteral("Label7"), 2640, 5160, 6035, 2175);
    Label7->setFont(bold(12));
    Label7->setForeColor(TitleBlue);
    Label7->setBackStyle(0);
    Label7->setVisible(false);
    // A click on the answer or the chant brings back Label10, which zoom() hides when it enlarges
    // and does not show again.
    Label6->onClick = [this] { Label10->setVisible(true); };
    Label7->onClick = [this] { Label10->setVisible(true); };
}

// Turns the controls into positions counted from 1 within each frame, with 0 for a frame without a
// choice. Option9 in Frame4 gives 9 - 7 + 1 = 3.
soul::Selection Form9::selection() const
{
    soul::Selection s;
    auto chosen = [this](int first, int last) {
        for (int n = first; n <= last; ++n)
            if (option(n)->value())
                return n - first + 1;
        return 0;
    };
    s.frame4 = chosen(7, 11);
    s.check1 = Check1->value() == 1;
    s.check2 = Check2->value() == 1;
    s.frame6 = chosen(12, 17);
    s.frame7 = chosen(18, 19);
    s.frame8 = chosen(20, 21);
    return s;
}

// The reverse of selection(): choice 3 of Frame4 sets Option 6 + 3 = 9. The offsets are one less
// than the first number of each frame, and 0 leaves a frame as it is.
void Form9::choose(const soul::Selection& s)
{
    // Only sets: an option chosen clears the others of its frame; nothing is unticked.
    if (s.frame4)
        option(6 + s.frame4)->setValue(true);
    if (s.frame7)
        option(17 + s.frame7)->setValue(true);
    if (s.check1)
        Check1->setValue(1);
    if (s.check2)
        Check2->setValue(1);
    if (s.frame6)
        option(11 + s.frame6)->setValue(true);
    if (s.frame8)
        option(19 + s.frame8)->setValue(true);
}

// Empties only the controls. Label12 and GrowthLabelSaved keep the last code, so a later renewal
// can still fill the table from it.
void Form9::clearTable()
{
    for (OptionButton* o : Options)
        o->setValue(false);
    Check1->setValue(0);
    Check2->setValue(0);
}

// Works from the controls alone, visible or not, which lets exerciseButton() call it to bring the
// answer back after the exercise.
void Form9::tableOk()
{
    app::SharedState& s = state();
    Label2->setVisible(false);
    Picture3->setVisible(false);

    const soul::Selection chosen = selection();
    const soul::Growth growth = soul::growthScore(chosen);
    // The flag is set before the message opens, so it appears once for this window however often
    // OK is pressed.
    if (growth.allGroups && !allGroupsNoticeShown_) {
        allGroupsNoticeShown_ = true;
        msgBox(QStringLiteral("Vuoi realmente migliorarti in tutto e sei così impegnato?... bravo!"), 48,
               QStringLiteral("Anima potenziamento"));
    }
    const int score = growth.score;

    Label8->setCaption(Suggestione);
    // This colour is more than decoration: zoom() shows Command16 again only while the heading has
    // it.
    Label1->setBackColor(AnswerGreen);
    Label1->setCaption(QStringLiteral("Valutazione (orientativa):  ") + QString::number(score));

    if (chosen.empty()) {
        // Nothing chosen: the card keeps its score and its code together.
        Image5->onClick();
        msgBox(QStringLiteral("Seleziona le opzioni nella tabella per procedere."), 48, QStringLiteral("Errore"));
        return;
    }
    // storeCardFields() is told which field to store, not its value, so the score goes into the
    // shared state first.
    s.GrowthScore = score;
    app::storeCardFields(app::card::Growth);

    // The side panels frame the answer.
    Label4->setCaption(QString());
    Label5->setCaption(QString());
    Label4->setBackColor(PanelGold);
    Label5->setBackColor(PanelBlue);
    // At this height maximsItem() no longer shows Label9 and Label13. The panels stay disabled
    // until exerciseButton() or RenewGrowthTable() enables them.
    for (Label* l : {Label4, Label5}) {
        l->setHeight(PanelTall);
        l->setEnabled(false);
    }
    Label9->setVisible(false);
    Label13->setVisible(false);
    mnuMax->setCaption(Colori);

    const content::Soul& texts = content::soul();
    // A negative row means there is no advice: the table stays as it is and Label6 is not filled,
    // while the chant below is still shown.
    const int row = soul::adviceRow(chosen, score);
    if (row >= 0) {
        Frame3->setVisible(false);
        Image25->setVisible(true);
        Label6->setCaption(joined(texts.adviceLines(row)));
        Label6->setVisible(true);
        if (row == int(soul::Advice::BodyCare6))
            Label1->setCaption(QStringLiteral("Punteggio ") + QString::number(score));
    }
    // Only 8 and 7 have a text of their own; any other result takes the default chant.
    const int chant = soul::chantVariant(chosen);
    Label7->setCaption(joined(chant == 8 ? texts.chantFrame8 : chant == 7 ? texts.chantFrame7 : texts.chantDefault));
    Label7->setVisible(true);

    // Replaces the warning that the exercise puts in the same label.
    Label10->setCaption(SoulNote);
    Label10->setVisible(true);
    // Makes the next click on the button start the exercise.
    Command16->setCaption(Regressione);
    Command16->setVisible(true);
    Timer20->setEnabled(false);
    for (int i = 0; i < 4; ++i)
        Pictures[size_t(i)]->setVisible(false);
    Image5->setTooltip(GoToTable);

    Label11->setCaption(QString::number(score));
    // The code makes a round trip: from the choices to Label12, on to GrowthLabelSaved, and back
    // into the table through applyCode() and choose() at the next renewal.
    Label12->setCaption(soul::growthCode(chosen));
    s.GrowthLabelSaved = Label12->caption();
}

// Brings the window to the table from whatever it shows: panels first, then the exercise and the
// other views, last the choices. exerciseItem() relies on it too, as a clean start for the
// exercise.
void Form9::RenewGrowthTable()
{
    // The side panels back to their maxims.
    Label4->setBorderStyle(1);
    // The borders come back here because exerciseTick() removes them at every step.
    Label5->setBorderStyle(1);
    Command15->setVisible(false);
    Command16->setVisible(false);
    Image28->setVisible(false);
    Command16->setCaption(Regressione);
    FillSideMaxims();
    // Undoes the exercise, where text and background share one colour, and the disabling done by
    // tableOk().
    for (Label* l : {Label5, Label4}) {
        l->setForeColor(Green);
        l->setBackColor(SysColor::WindowBackground);
        l->setEnabled(true);
    }
    // maximsItem() compares with exactly this height, 4400, before showing the lower two labels;
    // the 4480 of loading would not pass.
    Label4->setHeight(Label4Reset);
    Label5->setHeight(Label5Height);
    // Follows the user's menu choice: with the item unchecked nothing is shown here.
    if (mnuMax->checked())
        for (Control* c : std::initializer_list<Control*>{Label4, Label5, Label9, Label13})
            c->setVisible(true);
    mnuMax->setCaption(Maxime);

    // The exercise stops and the stage clears.
    for (int i = 4; i < 8; ++i)
        Pictures[size_t(i)]->setVisible(false);
    // The minute is cancelled as well, so an old one cannot cut short an exercise started next.
    Timer19->setEnabled(false);
    Timer20->setEnabled(false);
    for (int i = 0; i < 4; ++i)
        Pictures[size_t(i)]->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Image22, Frame9, Image25, Image2, Image10, Picture2, Label2,
                                                      Picture3, Label3, Label10, Picture4})
        c->setVisible(false);
    Option5->setValue(false);

    Image1->setVisible(true);
    Label1->setVisible(true);
    // Any colour but AnswerGreen also keeps zoom() from showing Command16.
    Label1->setBackColor(TableYellow);

    // The choices of the last answer, or an empty table when it is on screen already.
    Label12->setCaption(state().GrowthLabelSaved.toText());
    // The decoding starts from the present choices, and choose() only adds, so a frame the code
    // says nothing about keeps its option.
    soul::Selection refill = selection();
    soul::applyCode(Label12->caption(), refill);
    choose(refill);
    // Has to be asked before Frame3 is shown below, or the table would be emptied every time.
    // Coming from another view the last choices return; a second renewal with the table on screen
    // empties it.
    if (Frame3->visible())
        clearTable();

    Picture2->setVisible(false);
    Frame3->setVisible(true);
    Image5->setTooltip(RenewTable);
    Label1->setCaption(QStringLiteral("Tabella crescita"));
}

// Fills the shared message frame in the same order as the other messages: reset, texts, then show.
// While it is visible, exerciseTick() holds the prism still.
void Form9::tableInformation()
{
    ResetMessageFrame();
    Label18->setCaption(joined(content::soul().tableInfo));
    Label17->setCaption(QStringLiteral("Informazioni sulla tabella"));
    Frame9->setVisible(true);
    showReading(Command13);
    Image24->setTooltip(QStringLiteral("Vedi anche n°748 -> Le idee di Aristocle nella caverna di Platone"));
    Image24->setLeft(5200);
    Image24->setVisible(true);
    focusOn(Command7);
}

} // namespace vt::sections
