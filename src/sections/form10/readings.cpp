// The reading frame's sanctity page, the book chooser and the St Benedict
// quotation, the soul questionnaire and the message frame's OK, the essay
// "Meditazione sull'Universale" with its paging, the closing page, the
// further-reading button by the frame's title, the help pages, the finale
// and author items, the picture-change message and the essay's close.
#include "sections/form10.h"
#include "form10_parts.h"
#include "app/openers.h"
#include "books/platone.h"
#include "books/vang.h"
#include "sections/soul_empowerment_content.h"
#include "platform/pictures.h"
#include "platform/trap.h"

namespace vt::sections {

using app::state;
using namespace form10;

namespace {

// Returns a reference, so the handlers below can hold references to single pages without copying
// the texts.
const content::SoulEmpowerment& texts() { return content::soulEmpowerment(); }

// The title is also a key. Essay pages one to four append zero, one, two and three spaces: they
// look the same to the reader, but furtherReading13() can tell them apart. Its table repeats the
// wording, so the two must change together.
const QString EssayTitle = QStringLiteral("Meditazione sull'Universale");
// These captions double as state: essayPage2() and essayPage3() compare a button's caption with
// Back to learn whether it has been turned round.
const QString Forward = QStringLiteral("Ava&nti>"), Back = QStringLiteral("<Indiet&ro");

} // namespace

void Form10::buildReadings()
{
    // The picture, its image and a double click on an option all give the same answer, so one
    // method handles them.
    Picture6->onClick = [this] { firstAnswer(); };
    Image29->onClick = [this] { firstAnswer(); };
    for (OptionButton* o : {Option1, Option2, Option3})
        o->onDblClick = [this] { firstAnswer(); };
    Picture7->onClick = [this] { secondAnswer(); };
    Image30->onClick = [this] { secondAnswer(); };
    for (OptionButton* o : {Option4, Option5, Option6})
        o->onDblClick = [this] { secondAnswer(); };

    // Each paging button keeps its target page whatever its caption says: Command17 leads to page
    // two, Command28 to page three, Command24 to page four. On page three, Command17 is therefore
    // relabelled and moved to serve as the way back to page two, and on page four Command28 does
    // the same for page three.
    Command17->onClick = [this] { essayPage2(); };
    Command28->onClick = [this] { essayPage3(); };
    Command24->onClick = [this] { essayPage4(); };
    Command3->onClick = [this] { essayBack(); };
    Command23->onClick = [this] { closeEssay(); };
    Command13->onClick = [this] { furtherReading13(); };
    Image27->onClick = [this] { openEssay(); };
    Image28->onClick = [this] { closingPage(); };
    Picture2->onDblClick = [this] { Cristo(); };
    Image13->onClick = [this] { Cristo(); };
    Image36->onClick = [this] { Cristo(); };

    for (MenuItem* m : {mnuMeditaz, mnuFelicita, mnuLiberta, mnuPace, mnuFortuna, mnuDestino, mnuVirtu, mnuRiposo,
                        mnuAnimaesi}) {
        const QString name = m->name();
        // The name is captured by value and serves as the key to the help texts. mnuAnimapot is
        // not in the list because buildMenus() gives it a handler of its own.
        m->onClick = [this, name] { helpPage(name); };
    }
    mnuFinale->onClick = [this] { finaleItem(); };
    mnuAutore->onClick = [this] { authorItem(); };
    mnuApri->onClick = [this] { pictureChange(); };
    Command10->onClick = [this] { replaceOpeningPicture(); };
}

// --- the reading frame and the books ---

void Form10::NeoPlato()
{
    const content::SoulEmpowerment::Sanctity& page = texts().sanctity;
    Frame1->move(1720, 2100, Frame1->width(), 5735);
    Frame1->setBackColor(rgb(192, 255, 255));
    Label7->setVisible(true);
    // The height is also a mark: closeEssay() tests for exactly 4600 to learn that the sanctity
    // page is showing. Change both places together.
    Label7->setHeight(4600);
    Label7->setAlignment(2);
    // This colour is not Teal, which is how the click handlers of Label7 and Label8 recognise the
    // sanctity page.
    Label7->setForeColor(rgb(128, 0, 0));
    Label8->setAlignment(2);
    Label8->setForeColor(rgb(0, 0, 128));
    Label8->move(Label8->left(), 3840, Label8->width(), 1480);
    for (Label* l : {Label7, Label8})
        l->setTooltip(QStringLiteral("Vitalora e santità"));
    Label7->setCaption(lineBreak() + joined(page.first) + page.last);
    Label8->setVisible(true);
    Label8->setCaption(joined(page.master));
    Label7->setVisible(true);
    Frame1->setVisible(true);
    Label6->setVisible(false);
    Label42->setVisible(false);
}

void Form10::Cristo()
{
    const QString lb = lineBreak();
    const QString text = joined(texts().neoplatonism) + lb + lb +
                         QStringLiteral("Vuoi leggere il Vangelo - No - per l'Apologia di Socrate ?");
    const int answer = msgBox(text, 35, QStringLiteral("Neoplatonismo e Cristianesimo"));
    // An answer other than Yes or No opens no book and leaves the mouse pointer alone.
    if (answer == No) {
        screen().setMousePointer(11);
        form<books::Platone>().show();
    } else if (answer == Yes) {
        screen().setMousePointer(11);
        form<books::Vang>().show();
    }
}

void Form10::Benedetto()
{
    const QString lb = lineBreak();
    // Appends to the caption, so the text of Label40 must be set first, and a second call would
    // add the quotation again. The two breaks leave one blank line before it.
    Label40->setCaption(Label40->caption() + lb + QString() + lb + texts().benedetto);
}

// --- the soul questionnaire ---

void Form10::firstAnswer()
{
    // The result follows the order of the options: 0 for Si, 1 for No, 2 for Poco. A negative
    // result means there is no answer to act on, and nothing changes.
    const int answer = ChoiceQuestion(Option1, Option2, Option3, QStringLiteral("Fai una scelta (Si, No, Poco)."));
    if (answer < 0)
        return;
    const content::SoulEmpowerment::Answers& a = texts().answers1;
    // A No ends the questionnaire without showing the second question. Option2 stays chosen, and
    // messageOk() later acts on that by asking about leaving. Poco goes on to the second question
    // just as Si does.
    if (answer == 1) {
        Label40->setCaption(joined(a.no));
        Label39->setCaption(QStringLiteral("Esercizio"));
        Frame5->setVisible(true);
        focusOn(Command9);
        return;
    }
    Label24->setCaption(QStringLiteral("Senza sforzo cosciente"));
    // The caption is replaced here and extended by the next call, so the two cannot change places.
    Label40->setCaption(joined(answer == 0 ? a.si : a.poco));
    AppendSoulPracticeAdvice();
    ShowSecondSoulQuestion();
    Command18->setVisible(true);
    Image23->setVisible(true);
}

void Form10::AppendSoulPracticeAdvice()
{
    Label40->setCaption(Label40->caption() + lineBreak() + joined(texts().practiceAdvice));
}

void Form10::ShowSecondSoulQuestion()
{
    // The number of trailing spaces marks the stage: two here, one after No or Poco to the second
    // question, three after Si. Trimming them would change what furtherReading13() does with the
    // title.
    Label39->setCaption(QStringLiteral("Meditazione  "));
    Frame5->setVisible(true);
    // The first question is locked once answered, so its answer cannot be altered while the second
    // is open.
    for (Control* c : std::initializer_list<Control*>{Option1, Option2, Option3, Label2, Picture6})
        c->setEnabled(false);
    // While Label3 is visible, messageOk() shows Picture7, which takes the second answer.
    Label3->setVisible(true);
    Label3->setCaption(joined(texts().secondQuestion));
    Picture6->setVisible(false);
    Image23->setTooltip(QStringLiteral("Vedi anche n°1140 -> La serenità platonica"));
}

void Form10::secondAnswer()
{
    const int answer = ChoiceQuestion(Option4, Option5, Option6, QStringLiteral("Fai una scelta (Si, No o Poco)."));
    if (answer < 0)
        return;
    const content::SoulEmpowerment::Answers& a = texts().answers2;
    // With Si, Option4 stays chosen, and messageOk() then goes on to the synoptic table.
    if (answer == 0) {
        Label40->setCaption(joined(a.si) + lineBreak() + joined(texts().pathEnd));
        Label39->setCaption(QStringLiteral("Meditazione   "));
        Image23->setTooltip(QStringLiteral("Vedi anche n°1160 -> La giustizia platonica"));
        Image23->setVisible(true);
        Command19->setVisible(true);
    } else {
        Label40->setCaption(joined(answer == 1 ? a.no : a.poco));
        // The single trailing space makes furtherReading13() show the message on doubt instead of
        // opening a topic.
        Label39->setCaption(QStringLiteral("Meditazione "));
        // The two replies differ in text, so the button has a place for each: 6100, 3420 after No
        // and 3000, 3880 after Poco.
        if (answer == 1)
            Command13->move(6100, 3420);
        else
            Command13->move(3000, 3880);
        Command13->setTooltip(QStringLiteral("Dubbio ed anima"));
        Command13->setVisible(true);
        // Must come after the caption is set above, which would otherwise overwrite the quotation.
        Benedetto();
    }
    Frame5->setVisible(true);
    focusOn(Command9);
}

void Form10::messageOk()
{
    // The title set by closingPage() marks the end of the training, so OK asks about leaving and
    // the frame is left as it is.
    if (Label39->caption() == QLatin1String("Fine dell'allenamento")) {
        app::AskExit();
        return;
    }
    // From here on, the visibility of certain controls tells which view lies behind the message,
    // and the matching controls are brought back. Several of these tests may apply at once.
    if (Image19->visible())
        Picture2->setVisible(true);
    if (Image28->visible() && Image26->visible()) {
        Label20->setVisible(true);
        Image1->setVisible(false);
    }
    if (Picture3->visible())
        for (Control* c : std::initializer_list<Control*>{Picture5, Label28, Command22})
            c->setVisible(true);
    if (Label2->visible())
        Picture6->setVisible(true);
    if (Label3->visible())
        Picture7->setVisible(true);
    // These are No to the first question and No or Poco to the second. Option3, Poco to the first,
    // is left out because the questionnaire continues after it.
    if (Option2->value() || Option5->value() || Option6->value()) {
        Picture6->setVisible(false);
        Picture7->setVisible(false);
        // Clearing the options is what ends the recursion below. For example, with Option6 chosen,
        // the first pass hides Picture7, clears the option and asks about leaving; the second pass
        // skips this block, shows Picture7 again and hides the frame.
        for (OptionButton* o : {Option2, Option5, Option6})
            o->setValue(false);
        app::AskExit();
        messageOk(); // no negative answer is chosen any more: this pass shows the questions again
        return;
    }
    Frame5->setVisible(false);
    if (Option4->value()) {
        state().SkipHints = false;
        ShowSynopticTable();
    }
}

// --- the essay and the closing page ---

void Form10::ShowUniversalMeditation()
{
    // Sets the first page's text and reading links but not the paging buttons, which openEssay()
    // and essayBack() arrange themselves.
    Label39->setCaption(EssayTitle);
    // The essay must hold at least four pages, since the paging methods use indexes 0 to 3.
    Label40->setCaption(joined(texts().essay.at(0)));
    Command13->setVisible(true);
    Command13->move(4860, 2450);
    Command13->setTooltip(QStringLiteral("Universale e pensiero"));
    Image23->setTooltip(QStringLiteral("Vedi anche n°748 -> Le idee di Aristocle nella caverna di Platone"));
}

void Form10::essayPage2()
{
    Command3->setVisible(true);
    for (Control* c : std::initializer_list<Control*>{Command17, Command23, Command24})
        c->setVisible(false);
    // Page four leaves this button on the left with the Back caption, so its place and caption are
    // set afresh each time page two opens.
    Command28->setLeft(6360);
    Command28->setCaption(Forward);
    Command28->setVisible(true);
    focusOn(Command28);
    // Command23 is hidden here, but page four may have moved it to 6360. Putting it back at 1080
    // prepares it for page one, as essayBack() shows it without moving it.
    Command23->setLeft(1080);
    // When the reader comes back from page three, Command17 still says Back. It is turned forward
    // while hidden, because essayBack() sets its place but not its caption.
    if (Command17->caption() == Back) {
        Command17->setLeft(6360);
        Command17->setCaption(Forward);
    }
    Label40->setCaption(joined(texts().essay.at(1)));
    Label39->setCaption(EssayTitle + " ");
    Command13->setVisible(true);
    Command13->setTooltip(QStringLiteral("Origine e meditazione"));
    Command13->move(1980, 1950);
    Image23->setTooltip(QStringLiteral("Vedi anche n°1140 -> La serenità platonica"));
}

void Form10::essayPage3()
{
    // Command15 belongs to page four and has to go when the reader steps back from there.
    Command15->setVisible(false);
    Command17->setVisible(true);
    Command17->setLeft(1080);
    Command17->setCaption(Back);
    Command23->setVisible(false);
    Command28->setVisible(false);
    Command24->setVisible(true);
    focusOn(Command24);
    // This is true after a step back from page four, where Command28 was the Back button. It is
    // restored while hidden.
    if (Command28->caption() == Back) {
        Command28->setLeft(6360);
        Command28->setCaption(Forward);
    }
    Label40->setCaption(joined(texts().essay.at(2)));
    Label39->setCaption(EssayTitle + "  ");
    Command13->setVisible(true);
    Command13->setTooltip(QStringLiteral("Medicine e natura"));
    Command13->move(3180, 3400);
    Image23->setTooltip(QStringLiteral("Vedi anche n°1026 -> Zarovevo e il desiderio di sapere"));
}

void Form10::essayPage4()
{
    Command15->setVisible(true);
    Command28->setVisible(true);
    Command28->setLeft(1080);
    Command28->setCaption(Back);
    Command17->setVisible(false);
    Command24->setVisible(false);
    // On the last page the closing button takes the forward place at 6360, where the earlier pages
    // have their forward button.
    Command23->setVisible(true);
    Command23->setLeft(6360);
    focusOn(Command23);
    // The title with three spaces has no row in the table of furtherReading13(), so the button is
    // hidden on this page.
    Command13->setVisible(false);
    Label39->setCaption(EssayTitle + "   ");
    Label40->setCaption(joined(texts().essay.at(3)));
    Image23->setTooltip(QStringLiteral("Vedi anche n°1028 -> L'archetipo platonico"));
}

void Form10::essayBack()
{
    ShowUniversalMeditation();
    Command17->setLeft(6360);
    Command17->setVisible(true);
    focusOn(Command17);
    Command28->setVisible(false);
    Command23->setVisible(true);
}

void Form10::openEssay()
{
    // The frame is reset first, since everything after this builds the essay's own arrangement.
    ResetMessageFrame();
    canvas().cls();
    Frame5->setLeft(1680);
    // The timer is stopped and the dove hidden before it is put back at its starting place, so the
    // jump is not seen.
    Timer2->setEnabled(false);
    Image11->setVisible(false);
    Image11->move(DoveStartLeft, DoveStartTop);
    Label24->setVisible(true);
    Frame1->setLeft(1720);
    mnumax->setChecked(true);
    for (Label* l : {Label4, Label5, Label33, Label36})
        l->setVisible(true);
    // Command9 gives way to the essay's own buttons: Command17 turns the page and Command23 closes
    // it.
    for (Control* c : std::initializer_list<Control*>{Command9, Label20, Image36})
        c->setVisible(false);
    Image1->setVisible(true);
    Prism[5]->setVisible(true);
    prismTimer->setEnabled(true);
    Command23->setLeft(1080);
    Command23->setVisible(true);
    Command17->setLeft(6360);
    Command17->setCaption(Forward);
    Command17->setVisible(true);
    Command28->setVisible(false);
    ShowUniversalMeditation();
    prismAt(8760, 600);
    Image23->setLeft(5260);
    Image23->setVisible(true);
    Frame5->setVisible(true);
    focusOn(Command17);
}

void Form10::closingPage()
{
    ResetMessageFrame();
    Timer2->setEnabled(false);
    Image11->setVisible(false);
    Label40->setCaption(joined(texts().closing));
    // This exact title makes messageOk() ask about leaving, and it is also the key for the
    // Shakespeare topic in furtherReading13().
    Label39->setCaption(QStringLiteral("Fine dell'allenamento"));
    Image23->setVisible(true);
    Image23->setTooltip(QStringLiteral("Vedi anche n°1111 -> La saggezza platonica"));
    Command13->setVisible(true);
    Command13->move(5980, 4590);
    Command13->setTooltip(QStringLiteral("Notizie su Shakespeare"));
    Command3->setVisible(false);
    Frame5->setVisible(true);
}

void Form10::closeEssay()
{
    Frame1->setLeft(1720);
    Frame1->setVisible(true);
    Frame5->setVisible(false);
    mnumax->setChecked(true);
    for (Label* l : {Label4, Label5, Label33})
        l->setVisible(true);
    // The height of 4600 comes from NeoPlato(), so this block restores the sanctity page's
    // controls and is skipped for the quotations.
    if (Label7->height() == 4600) {
        Label20->setVisible(true);
        Image36->setVisible(true);
        Label24->setVisible(false);
        Image1->setVisible(false);
    }
    Label36->setVisible(true);
    // Image26 also counts later: when it and Image28 are both visible, messageOk() shows Label20
    // and hides Image1.
    Image26->setVisible(true);
}

void Form10::furtherReading13()
{
    const QString title = Label39->caption();
    const QString lb = lineBreak();
    // Captions are matched whole, so the trailing spaces in the essay rows are significant. The
    // accented titles are why the rows are converted with fromUtf8() below.
    const std::pair<const char*, const char*> topics[] = {
        {"Virtù e Bene", "TopicVirtuECreatore"},
        {"Meditazione", "TopicMeditazioneEFilosofia"},
        {"Felicità", "TopicFelicita"},
        {"Libertà e verità", "TopicFavolaDelLupoEIlCane"},
        {"Prove sull'esistenza dell'anima", "TopicCoscienzaDiSe"},
        {"Meditazione sull'Universale", "TopicSolitudine"},
        {"Meditazione sull'Universale ", "TopicOrigineEMeditazione"},
        {"Meditazione sull'Universale  ", "TopicMedicineENatura"},
        {"Visualizzazione grafica", "TopicDepressioneEdAnsia"},
        {"Fine dell'allenamento", "TopicWilliamShakespeare"},
        {"Fortuna", "TopicSAntonio"},
        {"Vitalora", "TopicBenessereEFelicita"},
    };
    // Three titles lead to a book choice or a message instead of a topic, so they are handled
    // before the table is searched.
    if (title == QLatin1String("Anima potenziamento")) {
        Cristo();
        return;
    }
    if (title == QLatin1String("Meditazione ")) {
        msgBox(joined(texts().spinoza), 64, QStringLiteral("Dubbio ed anima"));
        return;
    }
    if (title == QLatin1String("Pace ed armonia")) {
        msgBox(joined(texts().harmony), 64, QStringLiteral("Armonia"));
        return;
    }
    for (const auto& [t, topic] : topics)
        if (title == QString::fromUtf8(t)) {
            // The contents window is opened after a match has been found; a title without a row
            // does nothing at all.
            app::OpenContentsClosingTour();
            openTopic(topic);
            return;
        }
}

// --- help pages and the finale items ---

void Form10::helpPage(const QString& item)
{
    // The menu item's name, accents included, is the key, so an item routed here needs a page
    // under exactly that name.
    const content::SoulEmpowerment::HelpPage& page = texts().help.at(item);
    ResetMessageFrame();
    // The text must be in place before the loop, because standAfter() positions buttons by words
    // found in this label.
    Label40->setCaption(joined(page.lines));
    Label39->setCaption(page.title);
    const std::map<QString, CommandButton*> buttons = {{"Command4", Command4},   {"Command5", Command5},
                                                       {"Command6", Command6},   {"Command7", Command7},
                                                       {"Command13", Command13}, {"Command16", Command16}};
    for (const content::SoulEmpowerment::Reading& r : page.readings) {
        const auto it = buttons.find(r.button);
        // A reading that names a button outside the map above is skipped without notice; a new
        // button has to be added there first.
        if (it == buttons.end())
            continue;
        CommandButton* b = it->second;
        // A negative top means that no position is given, and the button stays where it is.
        if (r.top >= 0)
            b->move(r.left, r.top);
        if (!r.tooltip.isEmpty())
            b->setTooltip(r.tooltip);
        // Without anchor words the button is simply shown where it stands; with them, standAfter()
        // places it.
        if (r.after.isEmpty())
            b->setVisible(true);
        else
            standAfter(b, r.after);
    }
    if (item == QLatin1String("mnuLibertà"))
        Image25->setVisible(true);
    Frame5->setVisible(true);
    Image23->setTooltip(page.link);
    Image23->setLeft(page.linkLeft);
    Image23->setVisible(true);
    focusOn(Command9);
}

void Form10::standAfter(CommandButton* b, const QString& words)
{
    // showReading() works from readingPlaces, so an entry is made for this one call and then
    // removed. An entry the button already had would be overwritten here and lost with the erase.
    readingPlaces[b] = {Label40, {words}};
    showReading(b);
    readingPlaces.erase(b);
}

void Form10::finaleItem()
{
    state().SkipHints = false;
    ShowSynopticTable();
    resultsPanelClick();
    focusOn(Picture4);
}

void Form10::authorItem()
{
    ShowQuotationPage();
    Label24->setCaption(QStringLiteral("Tervaldo"));
    for (Control* c : std::initializer_list<Control*>{Image19, Image20, Command22, Picture5, Label28, Picture2})
        c->setVisible(false);
    Command13->setTooltip(QStringLiteral("Universale e pensiero"));
    resultsPanelClick();
    // openEssay() also makes Label24 visible, and with it the caption set above.
    openEssay();
    prismAt(8760, 600);
    Image23->setLeft(5260);
    Image23->setVisible(true);
}

void Form10::pictureChange()
{
    ResetMessageFrame();
    Label40->setCaption(joined(texts().pictureChange));
    Label39->setCaption(QStringLiteral("Apri"));
    for (Control* c : std::initializer_list<Control*>{Command10, Command11, Command12})
        c->setVisible(true);
    // The button is reduced to a small question mark; its click handler, set in buildMenus(),
    // opens the topic on opening pictures.
    Command12->setCaption(QStringLiteral("?"));
    Command12->move(Command12->left(), 3480, 375, 255);
    Picture1->setVisible(true);
    // Hidden while the message is up; messageOk() brings it back if Image19 is visible.
    Picture2->setVisible(false);
    Frame5->setLeft(1680);
    Frame5->setVisible(true);
}

void Form10::replaceOpeningPicture()
{
    // newCommand() runs just when askStartPicture() reports success; otherwise nothing further
    // happens.
    if (askStartPicture(Image13))
        newCommand();
}

} // namespace vt::sections
