// The newspaper window's layouts: the small version and the switch between
// the versions with its watch and size guard, the article zoom of the menu,
// the count box and the banner, the clearing of the title list, the listing
// of the newest articles, the picture panel and the display options.
#include "newspaper/news1.h"
#include "newspaper/news1/places.h"
#include "newspaper/article_store.h"
#include "newspaper/listing_model.h"
#include "app/openers.h"
#include "app/shared_state.h"
#include "platform/trap.h"

namespace vt::newspaper {

namespace {

// The layout flags are texts: empty means off, this word means on. Some tests ask isEmpty() and
// others compare with this word, so storing any other text would turn a flag on for the first kind
// and leave it off for the second.
const QString True = QStringLiteral("True");

} // namespace

void News1::wireLayouts()
{
    auto on = [this](const char* name, std::function<void()> f) { menuItem(QString::fromUtf8(name))->onClick = std::move(f); };
    on("mnuChiudi", [this] { switchVersion(); });
    on("mnuFinestra", [this] { zoomArticle(); });
    on("mnuElenco", [this] { showListing(); });
    on("mnuImmagini", [this] { togglePictures(); });
    // The mark is flipped first and read back after, so the branches act on the new state. The
    // choice also goes into the shared state, where empty text stands for animations on and "st"
    // for off.
    on("mnuAnimazioni", [this] {
        MenuItem* m = menuItem(QStringLiteral("mnuAnimazioni"));
        m->setChecked(!m->checked());
        if (m->checked()) {
            Timer1->setEnabled(true);
            app::state().AnimationsOff = Variant(QString());
        } else {
            Timer1->setEnabled(false);
            app::state().AnimationsOff = Variant(QStringLiteral("st"));
            Image4->setTooltip(QStringLiteral("Info campo"));
        }
    });
    Label21->onClick = [this] { countBox(); };
    Image29->onDblClick = [this] { bannerZoom(); };
    Image3->onDblClick = [this] { clearTitleList(); };
    Picture12->onClick = [this] { fontPicture(); };

    // The watch of the small version and the size guard keep running until stopped.
    Timer13->onTimer = [this] { smallWatch(); };
    // A window higher than 9825 is set back to 12100 by 8800. The 9220 that reloadAt is given lies
    // below the limit, so a normal reload does not set this off. The small version has its own
    // watch, and VersPic stops this one.
    Timer16->onTimer = [this] {
        if (height() > 9825) {
            setWindowState(0);
            setHeight(8800);
            setWidth(12100);
            app::AskSplitScreen();
            setWindowState(0);
        }
    };
    // While this timer runs, the picture panel follows the value of Check1 at each tick. Code that
    // wants the panel hidden or shown for another reason must stop the timer too, or the next tick
    // undoes it. With the command panel or the grid open the panel is hidden and the menu mark
    // stays as it was.
    Timer15->onTimer = [this] {
        app::state().NewsGridShown = Variant(true);
        if (Frame4->visible() || Picture3->visible()) {
            Picture2->setVisible(false);
            return;
        }
        const bool shown = Check1->value() == 1;
        Picture2->setVisible(shown);
        menuItem(QStringLiteral("mnuImmagini"))->setChecked(shown);
    };

    // The picture panel.
    auto closePanel = [this] {
        menuItem(QStringLiteral("mnuImmagini"))->setChecked(false);
        // Without this stop the next tick would show the panel again as long as Check1 is 1.
        Timer15->setEnabled(false);
        Picture2->setVisible(false);
    };
    Picture2->onClick = closePanel;
    Image27->onClick = closePanel;
    Label42->onClick = [this] { togglePictures(); };
    Command1->onClick = [this] { ShowHelpPage(8); };
    // switchVersion calls this handler directly, so it must stay set. It reads SmallLayout at the
    // time of the call: after VersPic the panel goes to 120, 2240 with a height of 2700.
    Command2->onClick = [this] {
        if (v.SmallLayout.isEmpty())
            Picture2->move(120, 2580, Picture2->width(), 3920);
        else
            Picture2->move(120, 2240, Picture2->width(), 2700);
    };
    // In the normal layout the article box gets the panel's height of 4020, so the two match. The
    // small layout moves the panel alone.
    Command3->onClick = [this] {
        if (v.SmallLayout.isEmpty()) {
            Picture2->move(6120, 2180, Picture2->width(), 4020);
            Text10->setHeight(4020);
        } else {
            Picture2->move(4875, 1880, Picture2->width(), 2920);
        }
    };
    // Image20 holds the earlier picture. On Yes it is copied to Image23 and Image20 disappears, so
    // the offer stands once until Image20 is shown again.
    Image20->onClick = [this] {
        if (msgBox(QStringLiteral("Vuoi ripristinare la vecchia l'immagine ?"), 36, QStringLiteral("Archivio")) != Yes)
            return;
        Image23->setPicture(Image20->picture());
        Image20->setVisible(false);
    };
    Image26->onClick = [this] {
        Image20->setVisible(true);
        Image26->setVisible(false);
        Image27->setVisible(false);
        Label19->setVisible(false);
        Check1->setVisible(false);
        Label23->setVisible(true);
        for (Control* c : std::initializer_list<Control*>{Command1, Command2, Command3})
            c->setVisible(true);
        // The picture is lower in the small version because the panel there is 2920 high or less.
        Image23->setHeight(v.SmallLayout.isEmpty() ? 3255 : 2280);
    };
}

// --- the small version ---

void News1::VersPic()
{
    // This caption is more than a label: switchVersion compares it letter by letter to learn which
    // way to switch. Change the text in both places or in neither.
    menuItem(QStringLiteral("mnuChiudi"))->setCaption(QStringLiteral("&Versione normale"));
    // The size guard belongs to the normal layout; from here on smallWatch minds the size.
    Timer16->setEnabled(false);
    v.SmallLayout = True;
    for (Image* e : Prism)
        e->setStretch(true);
    Text7->setVisible(true);
    Check2->setVisible(true);
    for (const char* m : {"mnuFinestra", "mnuGriglia", "mnuGri1", "mnuGri2", "mnuElenco"})
        menuItem(QString::fromLatin1(m))->setChecked(false);
    // Hiding the grid and the listing also moves the keys, if one of them holds them. With both
    // open the grid goes first and hands the keys to the listing, which then hands them to a
    // reading box when it is hidden in turn.
    for (Control* c : std::initializer_list<Control*>{Picture3, Image11, Label2, Text5, Picture12, Label24, Image25,
                                                      Check1, Image12, Image15})
        c->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{List1, Combo2, Image99, Image7, Image44})
        c->setVisible(true);
    Label11->setCaption(QStringLiteral("Archivio"));
    // The state goes back to 0 before the size is set, as it does wherever this file resizes the
    // window.
    setWindowState(0);
    setHeight(7200);
    setWidth(9600);

    // Some of these places double as state. Text10 at left 5040 is the plain small layout:
    // countBox looks for that number, and zoomArticle looks for the 4900 of the enlarged one.
    // Change them together. Controls hidden just above get their places too, so they stand right
    // when shown later, such as the listing, 9520 wide in a window of 9600.
    apply({
        // Toolbar and title.
        {Image29, K, K, 9480, K},
        {Image16, 1120, K, K, K},
        {Image14, 1920, K, K, K},
        {Image17, 2960, K, K, K},
        {Label24, 1940, K, K, K},
        {Image5, 2290, K, 435, 435},
        {Label11, 3800, K, K, K},
        {Picture12, 5400, K, K, K},
        {Image24, 6160, K, K, K},
        {Image28, 7040, K, K, K},
        {Image13, 8000, K, K, K},
        {Image21, 8910, K, K, K},
        {Image25, 2760, K, 3960, K},
        {Label7, 3600, 770, 2460, 300},
        {Label40, 1200, 620, 1060, K},
        {Label13, 120, K, 1120, K},
        {Label14, 120, K, K, K},
        {Label15, 8040, 650, K, K},
        {Label21, 7440, 1490, K, 300},
        // Article fields, their labels and icons.
        {Text1, 240, 1920, 4380, K},
        {Text2, 1260, 2520, 2700, K},
        {Text3, 1260, 3120, 2700, K},
        {Combo2, 1260, 3840, 2700, K},
        {Text9, 1340, 4440, 640, K},
        {Text12, 4000, 4440, K, K},
        {Text7, 2840, 4500, K, K},
        {Check2, 3560, 4560, K, K},
        {Text10, 5040, 1920, 4280, 3020},
        {Text11, 8040, K, 1260, K},
        {Label1, 640, 1440, K, K},
        {Label5, 5640, 1440, K, K},
        // The e-mail caption wraps beside its box, which starts at 1260 here.
        {Label3, K, 2520, 945, K},
        {Label4, 240, 3240, K, K},
        {Label10, K, 3860, K, K},
        {Label16, K, 4480, K, K},
        {Label26, 2800, 4280, K, K},
        {Label27, 4500, 4220, K, K},
        {Image2, 1320, 1320, K, K},
        {Image8, 4160, 2460, K, K},
        {Image1, 4200, 3100, K, K},
        {Image19, 4120, 3800, K, K},
        {Image10, 2140, 4320, K, K},
        {Image9, 6480, 1320, K, K},
        {Image4, 8440, 1280, K, K},
        {List1, 2160, 1350, 3200, 450},
        {Text5, K, K, 9520, 5640},
        // The picture panel.
        {Picture2, 200, 1880, 4860, 2920},
        {Check1, 3765, 1140, K, K},
        {Command2, 3360, 1440, K, K},
        {Command1, 3600, 1440, K, K},
        {Command3, 4080, 1440, K, K},
        {Label43, 3360, 360, 975, K},
        // The command panel.
        {Frame4, 1440, 1230, 6735, 4815},
        {Label35, K, K, 6615, 4700},
        {Label34, K, 840, 6135, 3545},
        {Image22, 5520, 240, K, K},
        // A mode's button lies over "&OK" here too, wholly: "&OK" ends where it ends and stands at
        // its height, so no strip of it shows beside or above the button the user sees.
        {Command4, 5160, 4200, K, K},
        {Command15, 5160, 4200, K, K},
        {Command18, 5160, 4200, K, K},
        {Command19, 5160, 4200, K, K},
        {Command20, 5160, 4200, K, K},
        {Command22, 5160, 4200, K, K},
        {Command14, 5400, 4200, K, K},
        {Command16, 3360, 4200, K, K},
        {Command21, 600, 4200, K, K},
        {Combo1, 600, 2640, 2175, 1935},
        {Combo3, 480, 2160, 2665, 2325},
        {Text13, 3240, 3120, 3135, K},
        {Label36, 3240, 2880, K, K},
        {Label37, 840, 2400, K, K},
        {Label38, 600, 1920, K, K},
        {Label39, 4440, 2760, 2055, 975},
        {Picture1, 3200, 2740, K, K},
        {Frame1, 240, 840, 6375, 3855},
        {Label25, K, 0, 6355, 3855},
        {Command5, 5160, 3240, K, K},
        // The navigation rows and the bottom strips.
        {Label8, 300, 5160, 1100, K},
        {Label9, 1380, 5160, 480, K},
        {Label12, 1840, 5160, 1050, K},
        {Label17, 3140, 5160, 1100, K},
        {Label18, 6620, 5160, 975, K},
        {Label19, 7570, 5160, 495, 1335},
        {Label20, 8060, 5160, 1100, 375},
        {Label23, 1120, 5740, 1100, 2415},
        {Label28, 2200, 5740, 1100, K},
        {Label29, 3580, 5740, 1200, K},
        {Label30, 4760, 5740, 1200, K},
        {Label31, 6240, 5740, 1100, K},
        {Label32, 7320, 5740, 1100, K},
        {Image3, K, 6310, K, K},
        {Image11, K, 6140, K, K},
        {Label2, K, 6215, K, K},
    });
    // The images share one square of 690 and lie over each other; the stretch set above fits their
    // pictures to it.
    for (Image* e : Prism)
        e->move(6920, 540, 690, 690);
    for (Image* i : categoryIcons())
        i->move(270, 120, 3600, 2600);
    // The first entry names its type, which picks the overload of apply for lines; the bare
    // entries after it follow. Line2 and Line11 stand 10 apart, at 4800 and 4810, and make the
    // double rule between the fields and the article box at 5040.
    apply({
        LinePoints{Line2, 4800, 1920, 4800, 4980},
        {Line11, 4810, 1920, 4810, 4980},
        {Line10, 0, 6280, 9600, 6280},
        {Line8, 4580, 1920, 5160, 1920},
        {Line4, 8055, 1200, 8055, 1760},
        {Line7, 8040, 1200, 8040, 1760},
        {Line5, 9240, 1760, 8040, 1760},
        {Line6, 9270, 1200, 9270, 1760},
    });
    apply({
        FontChange{Text1, 8, ""}, {Text2, 8, ""}, {Text3, 8, ""}, {Text9, 8, ""}, {Text10, 8, ""}, {Text11, 8, ""},
        {Text12, 8, ""}, {Combo2, 8, ""}, {Combo1, 8, ""}, {Combo3, 8, ""}, {Label3, 8, ""}, {Label4, 8, ""},
        {Label10, 8, ""}, {Label13, 8, ""}, {Label14, 8, ""}, {Label15, 8, ""}, {Label16, 8, ""}, {Label1, 8, ""},
        {Label5, 8, ""}, {Label21, 8, ""}, {Label25, 8, ""}, {Label34, 8, ""}, {Label36, 8, ""}, {Label37, 8, ""},
        {Label38, 8, ""}, {Label33, 12, ""}, {Label7, 11, ""}, {Label40, 7, "Tahoma"}, {Label26, 7, "Tahoma"},
        {Text7, 7, "Arial"}, {List1, 0, "Tahoma"},
    });
    menuItem(QStringLiteral("mnuFinestra"))->setChecked(false);
}

// Unloading and loading again builds the controls afresh, so whatever a caller wants of timers,
// captions or marks must be set after this call. The size is given in state 0 and the wanted state
// comes last, so a window maximised with state 2 has 12100 by 9220 as its size from before. Mind
// the order of the parameters: height comes before width.
void News1::reloadAt(int state, int height, int width)
{
    unload();
    load();
    setWindowState(0);
    setHeight(height);
    setWidth(width);
    setWindowState(state);
    show();
}

void News1::switchVersion()
{
    v.NewsExitRequest.clear();
    CloseCommandPanel();
    const QString lb = app::state().LineBreak.toText();
    // The direction comes from the menu caption that VersPic sets, not from SmallLayout.
    const bool toNormal = menuItem(QStringLiteral("mnuChiudi"))->caption() == QLatin1String("&Versione normale");
    const QString question =
        toNormal ? QStringLiteral("Vuoi ripristinare la versione normale del giornale ?") + lb
                 : QStringLiteral("Vuoi passare alla versione del giornale ridotta e più piccola ?") + lb + lb +
                       QStringLiteral("(eventualmente da affiancare al programma vitalora in bassa risoluzione).");
    if (msgBox(question, 36) != Yes)
        return;
    if (toNormal) {
        // The reload makes the grid anew: its edits are settled first, and one kept keeps the layout too.
        if (!settleUnsavedInput())
            return;
        // Read before it is cleared on the next line: it decides whether the window comes back
        // with state 2.
        const bool maximise = v.AutoSmallVersion == True;
        v.AutoSmallVersion.clear();
        v.SmallLayout.clear();
        reloadAt(maximise ? 2 : 0, 9220, 12100);
        // A window reloaded with state 2 can be higher than 9825, and the running guard would then
        // shrink it to 12100 by 8800. The stop follows the reload, which makes the timers anew.
        Timer16->setEnabled(false);
        return;
    }
    Timer3->setEnabled(true);
    clearSelection();
    Trap ignored;
    // A failure to give the focus is passed over, so the switch goes on without it.
    ignored([this] { Text1->giveFocus(); });
    Frame4->setVisible(false);
    VersPic();
    // The small place of the picture panel lies over the title box until the start-up moves it.
    keysInSight();
    v.SmallLayout = True;
    // The watch starts when VersPic has already set 9600 by 7200, within its limits of 9900 by
    // 7400. Before that, a window 12100 wide would set it off.
    Timer13->setEnabled(true);
    Label40->setCaption(QStringLiteral("Attendere"));
    Label40->setVisible(true);
    // Label7 showing is also how ToggleContentsView tells its view. Here the panel gets its place
    // at once and the waiting text goes; otherwise the text stays and Timer4 carries on.
    if (Label7->visible()) {
        Command2->onClick();
        Label40->setVisible(false);
        List1->setVisible(false);
    } else {
        Timer4->setEnabled(true);
    }
}

void News1::smallWatch()
{
    // The limits leave 300 in width and 200 in height over the size set by VersPic, so small
    // differences do not raise the question. Maximising on a large screen does.
    if (v.SmallLayout == True && (width() > 9900 || height() > 7400)) {
        v.SmallLayout.clear();
        setWindowState(0);
        // The size is put back before the question is asked. A tick that comes while the box is
        // open then finds the window within the limits and does not ask a second time.
        setHeight(7200);
        setWidth(9600);
        const QString lb = app::state().LineBreak.toText();
        // Unsaved input is settled only after a Yes, since the second test is not run otherwise.
        // If the answer differs, or the input is not settled, the window stays small.
        if (msgBox(QStringLiteral("Vuoi ripristinare le dimensioni normali?") + lb + lb +
                       QStringLiteral("[Premere No per consultare (usando la funzione Zoom) gli articoli su Internet]."),
                   35) == Yes &&
            settleUnsavedInput()) {
            const bool maximise = v.AutoSmallVersion == True;
            if (maximise) {
                v.AutoSmallVersion.clear();
                v.SmallLayout.clear();
            }
            reloadAt(maximise ? 2 : 0, 9220, 12100);
            Timer16->setEnabled(true);
            // A tick of this watch on the normal window would set SmallLayout again at its end,
            // and the tick after it would find 12100 over 9900 and shrink the window.
            Timer13->setEnabled(false);
            return;
        }
    }
    // Reached by each tick that did not reload, so the flag cleared above is on again when the
    // small version stays.
    v.SmallLayout = True;
}

// --- zoom, count box and banner ---

void News1::zoomArticle()
{
    MenuItem* mark = menuItem(QStringLiteral("mnuFinestra"));
    // Whether the article is enlarged is read from the place of its box, not from the menu mark.
    // In the normal layout a width of exactly 5593 means plain. Any other width goes back to plain
    // first: after countBox has set 5430, one click gives 5593 and only the next one enlarges.
    if (v.SmallLayout.isEmpty()) {
        Text10->setTop(2160);
        Label26->setLeft(3440);
        if (Text10->width() == 5593) {
            // The enlarged title list ends at 2720 + 3180 = 5900, so the number row moves down
            // below it, with Label26 at 5960 and Text9 at 6100. The height 3180 serves as a mark
            // as well: countBox and bannerZoom test it to see that the list is enlarged.
            apply({
                {Text10, 5940, K, 6000, 4440},
                {List1, 260, 2720, 5500, 3180},
                {Label40, 2400, 1740, 2800, K},
                {Text9, K, 6100, K, K},
                {Text7, K, 6200, K, K},
                {Text12, K, 6140, K, K},
                {Label16, K, 6160, K, K},
                {Label26, K, 5960, K, K},
                {Image10, K, 6000, K, K},
                {Check2, K, 6240, K, K},
            });
            Timer15->setEnabled(false);
            Picture2->setVisible(false);
            mark->setChecked(true);
        } else {
            apply({
                {Text10, 6120, K, 5593, 4340},
                {List1, 2160, 1440, 4480, 645},
                {Label40, 1400, 780, 1180, K},
                {Text9, K, 5800, K, K},
                {Text7, K, 5880, K, K},
                {Text12, K, 5800, K, K},
                {Label16, K, 5800, K, K},
                {Label26, K, 5580, K, K},
                {Image10, K, 5720, K, K},
                {Check2, K, 5920, K, K},
                {Image2, 1380, K, K, K},
                {Label1, 400, K, K, K},
                {Label5, 6820, K, K, K},
                {Image9, 8120, K, K, K},
            });
            // From the next tick the picture panel shows again, provided Check1 is 1.
            Timer15->setEnabled(true);
            mark->setChecked(false);
        }
        return;
    }
    // In the small layout the left edge tells the state: 4900 is enlarged, and anything else, such
    // as 5040, gets enlarged.
    if (Text10->left() == 4900) {
        apply({
            {Text10, 5040, 1920, 4280, 3020},
            {List1, 2160, 1350, 3200, 450},
            {Label40, 1200, 620, 1060, K},
            {Label16, K, 4440, K, K},
            {Label26, K, 4280, K, K},
            {Text9, K, 4460, K, K},
            {Text12, K, 4440, K, K},
            {Text7, K, 4500, K, K},
            {Image10, K, 4340, K, K},
            {Check2, K, 4560, K, K},
        });
        Text7->setVisible(true);
        Check2->setVisible(true);
        mark->setChecked(false);
    } else {
        // The list ends at 2400 + 2100 = 4500, and the number box moves to 4560 to clear it.
        apply({
            {Text10, 4900, 1920, 4550, 3060},
            {List1, 160, 2400, 4500, 2100},
            {Label40, 2000, 1460, 2000, K},
            {Label16, K, 4600, K, K},
            {Label26, K, 4440, K, K},
            {Text9, K, 4560, K, K},
            {Text12, K, 4560, K, K},
            {Text7, K, 4640, K, K},
            {Image10, K, 4460, K, K},
            {Check2, K, 4660, K, K},
        });
        Timer15->setEnabled(false);
        Picture2->setVisible(false);
        mark->setChecked(true);
    }
}

void News1::countBox()
{
    const QString lb = app::state().LineBreak.toText();
    // This only chooses the wording; the branches below test the box again and must agree with it.
    // Left 6120 is the plain normal layout and 5040 the plain small one. The height 4000 catches
    // the size this method itself sets when reducing, whose left edge is 6240.
    const bool enlarge = Text10->left() == 6120 || Text10->height() == 4000 || Text10->left() == 5040;
    const QString text =
        QStringLiteral("Casella con l'indicazione del numero di articoli in prima pagina, ricercati o selezionati.") +
        lb + lb +
        QStringLiteral("Utilizzando la funzione Prima pagina o Categoria sarà visualizzato il primo articolo presente "
                       "nel giornale per data di aggiornamento poi scorrendo con i tasti di spostamento gli articoli il "
                       "numero nella casella calerà fino al primo (il meno recente) e viceversa.") +
        lb + lb +
        (enlarge ? QStringLiteral("Vuoi allargare la finestra dell'articolo ?")
                 : QStringLiteral("Vuoi ridurre le dimensioni della finestra dell'articolo ?"));
    if (msgBox(text, 36) != Yes)
        return;
    MenuItem* mark = menuItem(QStringLiteral("mnuFinestra"));
    if (v.SmallLayout.isEmpty()) {
        Text10->setTop(2160);
        if (Text10->left() == 6120 || Text10->height() == 4000) {
            apply({{Text10, 5940, K, 6000, 4660}});
            // The enlarged view turns stepping off and the reduced one turns it on again.
            articleBottom(6800, 6940, false);
            mark->setChecked(true);
            return;
        }
        // Text9, Text12 and the two small captions get back the heights and font sizes that
        // bannerZoom makes smaller.
        apply({
            {Text10, 6240, K, 5430, 4000},
            {Text9, K, 5800, K, 400},
            {Text12, K, 5800, K, 360},
            {Text7, 3640, 5880, K, K},
            {Label16, K, 5800, K, K},
            {Label26, 3440, 5580, K, K},
            {Check2, K, 5920, K, K},
            {Image10, K, 5715, K, K},
            {Picture2, K, K, K, 3920},
        });
        articleBottom(6600, 6840, true);
        Text9->setFontSize(9);
        Text12->setFontSize(9);
        apply({FontChange{Text7, 8, "Ms Sans Serif"}, {Label26, 8, "Ms Sans Serif"}});
        // 3180 is the height zoomArticle gives the enlarged list; a list of another height keeps
        // its place.
        if (List1->height() == 3180)
            placeTitleRow(TitleRow::BesideList);
        mark->setChecked(false);
        return;
    }
    // Taken before the box moves, since the rows and the mark below still need the old state.
    const bool reduce = Text10->left() == 4900;
    if (reduce)
        apply({{Text10, 5040, 1920, 4230, 3020}});
    else
        apply({{Text10, 4900, 1920, 4550, 3160}});
    // The rows follow the box's lower edge: 1920 + 3020 = 4940 when reduced, with the first row at
    // 5155, and 1920 + 3160 = 5080 when enlarged, with the row at 5220.
    for (Control* c : std::initializer_list<Control*>{Image44, Label8, Label9, Label12, Label17, Label19, Label20})
        c->setTop(reduce ? 5155 : 5220);
    for (Control* c : std::initializer_list<Control*>{Label23, Label28, Label29, Label30, Label31, Label32})
        c->setTop(reduce ? 5670 : 5740);
    mark->setChecked(!reduce);
}

void News1::bannerZoom()
{
    // Here the menu mark decides, not the box. Enlarging happens without a question; the way back
    // goes through countBox, which finds neither left 6120 nor height 4000 after this method and
    // so offers to reduce.
    MenuItem* mark = menuItem(QStringLiteral("mnuFinestra"));
    if (mark->checked()) {
        countBox();
        return;
    }
    mark->setChecked(true);
    apply({
        {Text10, 5940, K, 6000, 4660},
        {Text9, K, 6460, K, 240},
        {Text7, 3640, 6500, K, K},
        {Text12, K, 6460, K, 240},
        {Label16, K, 6520, K, K},
        {Label26, 3170, 6540, K, K},
        {Check2, K, 6540, K, K},
        {Picture2, K, K, K, 3900},
        {Image10, K, 6300, K, K},
    });
    // The smaller fonts go with the number row, whose boxes are only 240 high here.
    Text9->setFontSize(8);
    Text12->setFontSize(8);
    apply({FontChange{Text7, 7, "Arial"}, {Label26, 7, "Tahoma"}});
    // At top 2720 the taller list ends at 6320, still above the number box at 6460.
    if (List1->height() == 3180)
        List1->setHeight(3600);
    articleBottom(6800, 6940, false);
}

// The bottom of the article view: where its two lines end, the first
// navigation row's top, and whether stepping is on.
void News1::articleBottom(int linesEnd, int rowTop, bool stepping)
{
    // Only the height of each line's end changes; its start and both horizontal positions stay.
    for (Line* l : {Line2, Line10})
        l->setPoints(l->x1(), l->y1(), l->x2(), linesEnd);
    for (Control* c : std::initializer_list<Control*>{Image12, Image40, Label8, Label9, Label12, Label17, Label19, Label20})
        c->setTop(rowTop);
    setNavigationState(stepping);
}

void News1::clearTitleList()
{
    // Each step runs on its own, so a failure while removing titles ends that loop but still lets
    // the pointer be set back.
    Trap ignored;
    ignored([] { screen().setMousePointer(11); });
    ignored([this] {
        // Removing entry 0 moves the others up, so the index holds until the list is empty; an
        // empty list skips the loop.
        while (List1->listCount() > 0)
            List1->removeItem(0);
    });
    ignored([] { screen().setMousePointer(0); });
}

// --- the listing of the newest articles ---

void News1::showListing()
{
    MenuItem* mark = menuItem(QStringLiteral("mnuElenco"));
    // The same command closes an open listing.
    if (Text5->visible()) {
        hideListing();
        return;
    }
    Trap skip; // a step that fails is passed over
    // Cleared first, so that a request found after the panel has closed was made during the
    // closing.
    v.NewsExitRequest.clear();
    CloseCommandPanel();
    if (v.NewsExitRequest == QLatin1String("Esci") || v.NewsExitRequest == QLatin1String("End"))
        return;
    // This has to come before the number is read from Text9 below, as it may put another article
    // in the boxes.
    if (Label40->visible())
        skip([this] { newestArticle(); });
    // The article the boxes show: the number typed next only starts its lookup.
    const QString shownNumber = Text9->text(), shown = shownNumber.trimmed();
    // The flag is on only for the length of GoToNumber. A failure there is passed over, so the
    // clearing after it is reached in that case too.
    v.ListFromNumber = True;
    skip([this] { GoToNumber(); });
    v.ListFromNumber.clear();
    // GoToNumber can leave the window unloaded, and its controls must not be touched then.
    if (!loaded())
        return;
    Image11->setVisible(true);
    Label2->setVisible(true);
    Label2->setLeft(100);
    // The timer does not look at the listing, so left running it could bring the picture panel
    // back while the listing is open.
    Timer15->setEnabled(false);
    menuItem(QStringLiteral("mnuImmagini"))->setChecked(false);
    Picture2->setVisible(false);
    // The early returns all lie above this line, so none of them leaves the busy pointer on.
    screen().setMousePointer(11);
    // Showing the listing gives it the keys, through the handler set in wireFrontViews, before its
    // text is filled in.
    Text5->setVisible(true);
    const bool small = !v.SmallLayout.isEmpty();
    Text5->setFontSize(small ? 8 : 10);
    // Picture12 switches the listing's font, and only the normal layout offers it here.
    if (!small)
        Picture12->setVisible(true);
    mark->setChecked(true);
    // From the typed number down, or from the shown article; numbers without a record are skipped.
    std::vector<ListingEntry> entries;
    const ArticleCollection& collection = News1::articles();
    bool ok = false;
    // Numbers above 3653 start at 3653, so 5000 does too. Text that is no number leaves ok false;
    // the loop then starts at 0 and adds nothing.
    const int from = std::min(Text9->text().trimmed().toInt(&ok), 3653);
    // The limit of 50 counts entries, not numbers. From 120 without gaps the last one is 71; if
    // 118 has no record, it is 70.
    for (int n = ok ? from : 0; n >= 1 && entries.size() < 50; --n) {
        // The article on show is copied from its boxes as they stand.
        if (QString::number(n) == shown) {
            // The fields must stand in the same order as in the entry made from a record below.
            // The number goes in as it was in the box, untrimmed, though the comparison uses the
            // trimmed text; a box with "0012" does not match 12, and that article comes from the
            // collection.
            entries.push_back({shownNumber, Text1->text(), Text10->text(), Text11->text(), Text3->text(),
                               Text12->text(), Text2->text()});
            continue;
        }
        const ArticleRecord* r = collection.find(QString::number(n));
        if (!r)
            continue;
        // The two empty fields are those the boxes fill from Text3 and Text2; entries from the
        // collection go without them.
        entries.push_back({r->number, r->title, r->text, r->date, QString(), r->category, QString()});
    }
    Text5->setText(listingText(entries, small, app::state().LineBreak.toText()));
    screen().setMousePointer(0);
}

void News1::hideListing()
{
    // If the listing holds the keys, hiding it passes them to the number box, or to the title box
    // when that one is not in sight.
    Text5->setVisible(false);
    menuItem(QStringLiteral("mnuElenco"))->setChecked(false);
    Image11->setVisible(false);
    Label2->setVisible(false);
    Picture12->setVisible(false);
}

// --- the picture panel and the display options ---

void News1::PreparePicturePanel()
{
    Label19->setVisible(false);
    // Hiding Check1 does not take it out of use: Timer15 goes by its value, not by whether it
    // shows.
    Check1->setVisible(false);
    Label23->setVisible(true);
}

void News1::togglePictures()
{
    Frame4->setVisible(false);
    // An open listing or grid is closed through the handler of mnuNuovo when it has one. Without a
    // handler only the listing can be closed here.
    if (Text5->visible() || Picture3->visible()) {
        MenuItem* renew = menuItem(QStringLiteral("mnuNuovo"));
        if (renew->onClick)
            renew->click();
        else if (Text5->visible())
            hideListing();
    }
    MenuItem* m = menuItem(QStringLiteral("mnuImmagini"));
    m->setChecked(!m->checked());
    // From here the panel follows the menu mark just flipped; a running timer would set both back
    // to Check1.
    Timer15->setEnabled(false);
    Picture2->setVisible(m->checked());
    if (m->checked())
        PreparePicturePanel();
}

void News1::fontPicture()
{
    // With the listing open, the click changes the listing's font alone, between 10 and 8. The
    // flag remembers which one is on, and an empty flag counts as 10, so the first click gives 8.
    if (Text5->visible()) {
        const bool small = v.FullTextSmallFont == True;
        Text5->setFontSize(small ? 10 : 8);
        v.FullTextSmallFont = small ? QString() : True;
        return;
    }
    auto run = [this](const char* name) { menuItem(QString::fromLatin1(name))->click(); };
    // The three sizes go round: mnuCaratGra to mnuCaratpic, then mnuCaratMed, then mnuCaratGra
    // again. With none of them checked it starts at mnuCaratGra.
    if (menuItem(QStringLiteral("mnuCaratGra"))->checked())
        run("mnuCaratpic");
    else if (menuItem(QStringLiteral("mnuCaratpic"))->checked())
        run("mnuCaratMed");
    else
        run("mnuCaratGra");
}

// Label7 is the state: visible means the contents view is on and this call leaves it by a reload,
// hidden means the call enters it in the window as it stands. The part before the second test of
// Label7 serves both ways.
void News1::ToggleContentsView()
{
    // Leaving the contents view reloads the window, which makes the grid anew: its edits are settled first.
    if (Label7->visible() && !settleUnsavedInput())
        return;
    // A failing step shows this message and the next steps still run. Within one step the failure
    // skips what is left of it, so calls that must not depend on each other belong in separate
    // steps.
    Trap step([] {
        msgBox(QStringLiteral("Si è verificato un errore durante l'esecuzione del programma (gestione archivi)."), 48,
               QStringLiteral("Errore"));
    });
    step([this] {
        for (const char* m : {"mnuFinestra", "mnuGriglia", "mnuGri1", "mnuGri2"})
            menuItem(QString::fromLatin1(m))->setChecked(false);
    });
    step([this] {
        for (Control* c : std::initializer_list<Control*>{Picture3, Image11, Label2, Text5})
            c->setVisible(false);
        for (Control* c : std::initializer_list<Control*>{List1, Combo2, Text7, Check2})
            c->setVisible(true);
        menuItem(QStringLiteral("mnuElenco"))->setChecked(false);
        Label11->setCaption(QStringLiteral("Archivio"));
    });
    if (Label7->visible()) {
        step([this] { Label7->setVisible(false); });
        // Both ways out of this view lead to the normal layout, so the flag goes before the window
        // is built again.
        v.SmallLayout.clear();
        step([this] { reloadAt(0, 9220, 12100); });
        // After the reload, which would give the window its design caption back.
        step([this] { setCaption(QStringLiteral("Contenuti del programma")); });
        // Stopped after the reload, since a stop before it would only reach the old timer.
        step([this] { Timer16->setEnabled(false); });
        step([this] {
            Label5->setCaption(QStringLiteral("Articolo:"));
            Label16->setCaption(QStringLiteral("N° articolo:"));
        });
        return;
    }
    step([this] { Label7->setVisible(true); });
    step([this] {
        const QString path = files().programFolder() + QStringLiteral("/Sfondo3.bmp");
        // A missing or unreadable picture is turned into a failure here, so setPicture is not
        // reached, the message appears and the view opens without the new background.
        if (!files().readFile(path))
            throw Failure("Sfondo3.bmp");
        setPicture(path);
    });
    step([this] { setCaption(QStringLiteral("Giornale tervaldo")); });
    step([this] { RestartNewspaper(); });
    step([this] {
        Label5->setCaption(QStringLiteral("Info:"));
        Label16->setCaption(QStringLiteral("Numero:"));
    });
    step([this] {
        Timer3->setEnabled(true);
        Timer7->setEnabled(true);
    });
}

} // namespace vt::newspaper
