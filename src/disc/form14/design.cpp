// The disc-texts window's design: the message frame, the lyric stars and the
// small frames over the lyrics, the lyrics box, the player strip, the time
// panel, the timers and the menus.
#include "disc/form14.h"
#include "form14_parts.h"
#include "platform/trap.h"

namespace vt::disc {

using namespace form14;

// Creates the window's controls and timers and gives them their starting state. build sets the
// window's own design, calls the builders of the parts in an order that decides what covers what,
// and calls wireEvents once the controls exist. Much is built hidden, to be shown later by the
// clock and cue methods. Several timers form chains, in which one tick switches its own timer off
// and leads to the next step. Positions are plain numbers that have to fit their neighbours, so
// moving one control often means moving another.
void Form14::build()
{
    FormDesign d;
    d.caption = QStringLiteral("Disco (testi)");
    d.width = 12100, d.height = 8800;
    d.backColor = Background;
    d.font = bold(8.25);
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));

    // Where windowed controls overlap, the one made first lies on top.
    buildMessageFrame();
    // The player and the time panel come before the lyrics for the same reason as the message
    // frame.
    buildPlayer();
    buildTimePanel(); // over the widened lyrics box
    buildLyrics();
    buildTimers();
    buildMenus();
    wireEvents();

    // From here on existing controls are handed over, so these lines must follow the builders;
    // before them the pointers would not yet refer to the new controls.
    okButton = Command7;
    resetHides = {Command3, Command4, Command5, Command1, Command2};
    // The same left edge that Image18 is built with; change the two together.
    linkImageLeft = 3720;
    toolbarIcons = {Image9};
    // The ten Prism pictures are passed along here, so buildLyrics must have filled the array.
    buildFrame({Frame3, Label9, Label8, Image18, Image25, {Prism.begin(), Prism.end()}, {}});
}

// Builds the message panel and its buttons inside Frame3. The frame starts hidden, and showPanel
// swaps it with the lyrics boxes.
void Form14::buildMessageFrame()
{
    Frame3 = make<Frame>(QStringLiteral("Frame3"), 1920, 1340, 7695, 6375);
    Frame3->setBackColor(0xE0FFFF);
    Frame3->setVisible(false);
    // The panel's background, made first so that its title and text are drawn over it.
    Label10 = make<Label>(QStringLiteral("Label10"), 120, 120, 7455, 6135, Frame3);
    Label10->setBackColor(0xE0FFFF);
    Label10->setCaption(QString());
    Label9 = make<Label>(QStringLiteral("Label9"), 480, 240, 4455, 375, Frame3);
    Label9->setFont(bold(12));
    Label9->setForeColor(Heading);
    // Background style 0 is transparent, so the colour of Label10 shows through the title.
    Label9->setBackStyle(0);
    Label8 = make<Label>(QStringLiteral("Label8"), 360, 840, 7000, 4800, Frame3);
    Label8->setFont(bold(9.75));
    Label8->setBackStyle(0);
    makeLine(QStringLiteral("Line10"), 360, 720, 7320, 720, 0x808080, Frame3);
    Image18 = makePicture(QStringLiteral("Image18"), 3720, 310, 300, 255, StartPictures + "newspaper.svg", Frame3);
    Image18->setTooltip(QStringLiteral("Collegamento al giornale tervaldo"));
    Image18->setMousePointer(99, Pointer);
    // Hidden on its own account, so showing Frame3 alone does not bring up the link picture.
    Image18->setVisible(false);
    Image25 = makePicture(QStringLiteral("Image25"), 6840, 225, 465, 450, IntroPictures + "sfoglia.svg", Frame3);
    Image25->setTooltip(QStringLiteral("Sfoglia"));
    Image25->setMousePointer(99, Pointer);
    // Gives the panel's text buttons the same parent and caption handling.
    auto button = [this](const char* name, const char* caption, int l, int t, int w, int h) {
        CommandButton* b = make<CommandButton>(QString::fromLatin1(name), l, t, w, h, Frame3);
        b->setCaption(QString::fromUtf8(caption));
        return b;
    };
    // "&Chiudi" stands in the place of "&OK": made first, it lies over it while shown.
    Command2 = button("Command2", "&Chiudi", 6240, 5760, 1095, 375);
    // Shares its rectangle exactly with Command2 and can be seen only while that one is hidden.
    Command7 = button("Command7", "&OK", 6240, 5760, 1095, 375);
    Command1 = button("Command1", "&Avvia", 4920, 5760, 1095, 375);
    Command1->setVisible(false);
    Command2->setVisible(false);
    // The three picture buttons share one place and start hidden; build also lists them in
    // resetHides.
    for (CommandButton** b : {&Command3, &Command4, &Command5}) {
        const int n = int(b - &Command3) + 3;
        *b = make<CommandButton>(QStringLiteral("Command%1").arg(n), 360, 5400, 255, 200, Frame3);
        (*b)->setStyle(1);
        (*b)->setPicture(IntroPictures + "approfondisci.svg");
        (*b)->setMousePointer(99, Pointer);
        (*b)->setVisible(false);
    }
    Label10->onClick = {};
}

// Builds the stars, the small frames, the bar and the three lyrics boxes. Whatever has to lie over
// the text is made before Text1.
void Form14::buildLyrics()
{
    // The stars beside the lyric lines lie over the lyrics box.
    auto star = [this](const char* frame, const char* label, int left, bool labelShown) {
        // Both stars start at top 540, the place to which cueTick returns the left one when a song
        // is parked.
        Frame* f = make<Frame>(QString::fromLatin1(frame), left, 540, 375, 265);
        f->setBackColor(0xFFFFFF);
        // The frame is hidden apart from its label: a star is seen only when both are visible.
        f->setVisible(false);
        Label* l = make<Label>(QString::fromLatin1(label), 0, 0, 375, 265, f);
        l->setCaption(QStringLiteral("*"));
        l->setForeColor(Red);
        l->setFont(bold(12));
        l->setAlignment(2);
        l->setBackStyle(0);
        l->setVisible(labelShown);
        return std::pair{f, l};
    };
    // The leading star: the cues move and colour this one, and its label is already visible inside
    // the hidden frame.
    std::tie(Frame4, Label50) = star("Frame4", "Label50", 2160, true);
    // The left star has no click of its own: a click on it is its frame's.
    Label50->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The follower: Timer2 copies its height and visibility from the left star, Timer3 its colour.
    std::tie(Frame5, Label51) = star("Frame5", "Label51", 8280, false);

    Frame8 = make<Frame>(QStringLiteral("Frame8"), 9360, 20, 900, 840);
    Frame8->setBackColor(0xFFFFFF);
    // Ten pictures lie on one spot: Image50 takes emblem01 and goes to index 0, Image59 takes
    // emblem10 and goes to index 9.
    for (int n = 50; n <= 59; ++n) {
        Image* e = makePicture(QStringLiteral("Image%1").arg(n), 80, 60, 705, 705,
                               StartPictures + QStringLiteral("emblem%1.svg").arg(n - 49, 2, 10, QLatin1Char('0')),
                               Frame8);
        // Only the first may start visible, since all ten share the same place.
        e->setVisible(n == 50);
        Prism[size_t(n - 50)] = e;
    }
    Image11 = makePicture(QStringLiteral("Image11"), 80, 60, 705, 705, StartPictures + "emblem01.svg", Frame8);
    Image11->setVisible(false);

    Frame7 = make<Frame>(QStringLiteral("Frame7"), 1080, 0, 640, 600); // ends where the lyrics begin
    Frame7->setBackColor(Background);
    Image5 = makePicture(QStringLiteral("Image5"), 120, 60, 480, 480, Pictures + "cerca.svg", Frame7);
    Image5->setTooltip(QStringLiteral("Ricerca un verso"));
    Image5->setMousePointer(99, Pointer);

    // Starts as a piece 120 high at the bottom; UpdateTimePanel moves it to the top and stretches
    // it. Its left edge also sets the narrower width in lyricsBesideBar.
    Frame6 = make<Frame>(QStringLiteral("Frame6"), 10240, 7880, 260, 120);
    Frame6->setBackColor(Background);
    // Built at full height from the start; the small frame cuts it off until it is stretched.
    Image3 = makePicture(QStringLiteral("Image3"), 0, 0, 260, 7945, Pictures + "barra.svg", Frame6);
    Image3->setVisible(false);

    // Made before Text2 and Text3, which have the same rectangle, so it covers them.
    Text1 = make<TextBox>(QStringLiteral("Text1"), 1720, 0, 8740, 7860, nullptr, true);
    Text1->setBorderStyle(0);
    Text1->setScrollBars(2);
    Text1->setFont({QStringLiteral("Arial"), 9.75, true});
    Text1->setForeColor(LyricsBlue);
    Text1->setTabIndex(0);
    Text2 = make<TextBox>(QStringLiteral("Text2"), 1720, 0, 8740, 7860, nullptr, true);
    Text3 = make<TextBox>(QStringLiteral("Text3"), 1720, 0, 8740, 7860, nullptr, true);
    for (TextBox* t : {Text2, Text3}) {
        t->setBorderStyle(0);
        t->setFont({QStringLiteral("Arial"), 9.75, true});
        t->setForeColor(LyricsBlue);
        // Keeps the Tab key from leading into a box that lies covered.
        t->setTabStop(false);
    }

    Frame1 = make<Frame>(QStringLiteral("Frame1"), 9240, 0, 1000, 7935);
    Image8 = makePicture(QStringLiteral("Image8"), 0, 0, 1000, 7935, Pictures + "striscia.svg", Frame1);
    Frame2 = make<Frame>(QStringLiteral("Frame2"), 1125, 0, 1000, 7935);
    Image10 = makePicture(QStringLiteral("Image10"), 0, 0, 1000, 7935, Pictures + "striscia.svg", Frame2);
    // Both side strips start hidden.
    Frame1->setVisible(false);
    Frame2->setVisible(false);

    Label47 = make<Label>(QStringLiteral("Label47"), 0, 7965, 11880, 105); // down to the client's bottom edge
    Label47->setBackColor(0x6A1FDF);
    Label47->setCaption(QString());
    // Ends at 7935 + 30 = 7965, exactly where Label47 begins.
    Picture3 = make<PictureBox>(QStringLiteral("Picture3"), 0, 7935, 11880, 30);
    Picture3->setBackColor(0xC0C0C0);
    makeLine(QStringLiteral("Line18"), 15, 15, 11850, 15, 0x808080, Picture3);
}

// Builds the strip at the left edge: source, play light, track number and the transport labels.
// All of them are children of Picture2, so their coordinates count from its corner.
void Form14::buildPlayer()
{
    Picture2 = make<PictureBox>(QStringLiteral("Picture2"), 0, 0, 1095, 7935);
    Picture2->setBackColor(Panel);
    auto label = [this](const char* name, int l, int t, int w, int h, const char* caption) {
        Label* x = make<Label>(QString::fromLatin1(name), l, t, w, h, Picture2);
        x->setCaption(QString::fromUtf8(caption));
        x->setBackStyle(0);
        x->setForeColor(0xFFFFFF);
        x->setAlignment(2);
        return x;
    };
    // Starts as "CD"; the fallbacks to MIDI rewrite this caption.
    Label46 = label("Label46", 120, 120, 855, 255, "CD");
    Label46->setForeColor(Cyan);
    Image1 = makePicture(QStringLiteral("Image1"), 360, 580, 375, 390, Pictures + "luce_accesa.svg", Picture2);
    // Lies exactly on Image1; blinkTick shows one of the two at a time.
    Image2 = makePicture(QStringLiteral("Image2"), 360, 580, 375, 390, Pictures + "luce_spenta.svg", Picture2);
    Label2 = label("Label2", 120, 1140, 855, 255, "Traccia");
    Label2->setMousePointer(99, Pointer);
    Label2->setTooltip(QStringLiteral("Scegli la traccia"));
    // Its caption is the track number that the clocks and cues read back; "0" means that no track
    // is chosen.
    Label1 = label("Label1", 300, 1440, 495, 315, "0");
    Label1->setBackStyle(1);
    Label1->setBackColor(Black);
    Label1->setForeColor(Cyan);
    Label1->setFont(bold(9.75));
    // Covers the same rectangle as Label1 and starts hidden; two characters are enough for tracks
    // up to 18.
    Text4 = make<TextBox>(QStringLiteral("Text4"), 300, 1440, 495, 315, Picture2);
    Text4->setMaxLength(2);
    Text4->setVisible(false);
    // Holds the addresses of the members, so that the loop can store each new label in its own
    // one.
    Label** transport[] = {&Label3, &Label4, &Label5, &Label6, &Label7};
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("Label%1").arg(i + 3);
        // The labels stand 600 apart: Label3 at 2260, Label4 at 2860, down to Label7 at 4660.
        Label* l = make<Label>(name, 300, 2260 + i * 600, 495, 285, Picture2);
        l->setCaption(QStringLiteral("   "));
        l->setBorderStyle(1);
        l->setBackStyle(0);
        l->setBackColor(0xFFFFFF);
        l->setFont(bold(9.75));
        l->setMousePointer(99, Pointer);
        *transport[i] = l;
    }
    Image4 = makePicture(QStringLiteral("Image4"), 60, 5280, 975, 1950, Pictures + "lettore.svg", Picture2);
    Image7 = makePicture(QStringLiteral("Image7"), 300, 7320, 495, 495, IntroPictures + "musica.svg", Picture2);
    Label33 = make<Label>(QStringLiteral("Label33"), 0, 0, 100, 100, Picture2);
    Label33->setCaption(QString());
    Label33->setVisible(false);
}

// Builds the panel at the right: white headings from one helper, cyan figures on black from
// another. The figures double as data, since the clocks read some of these captions back.
void Form14::buildTimePanel()
{
    Picture1 = make<PictureBox>(QStringLiteral("Picture1"), 10520, 10, 1360, 7935);
    Picture1->setBackColor(Panel);
    // Left edge and width have defaults for a full row; only headings that share a row or must
    // leave room pass their own.
    auto row = [this](const char* name, int top, const char* caption, int left = 120, int width = 1215) {
        Label* x = make<Label>(QString::fromLatin1(name), left, top, width, 255, Picture1);
        x->setCaption(QString::fromUtf8(caption));
        x->setBackStyle(0);
        x->setForeColor(0xFFFFFF);
        return x;
    };
    // The heading keeps to the left of the book-archive icon.
    Label19 = row("Label19", 100, "Tempi", 120, 740);
    Label19->setForeColor(Heading);
    Label19->setFont(bold(9.75));
    Label19->setAlignment(2);
    Label23 = row("Label23", 550, "Brano:");
    Label38 = row("Label38", 1800, "Lunghezza:");
    Label43 = row("Label43", 3060, "Disco");
    Label43->setForeColor(Cyan);
    Label20 = row("Label20", 3460, "Dall'inizio:");
    Label27 = row("Label27", 4800, "Alla fine:");
    Label30 = row("Label30", 5640, " N°", 240, 500);
    Label32 = row("Label32", 5640, "Tot.", 760, 500);
    // Label30 and Label32 stay hidden until UpdateTimePanel meets a source other than CD with
    // animations on.
    Label30->setVisible(false);
    Label32->setVisible(false);
    Label21 = row("Label21", 6240, "Totale:");
    Label37 = row("Label37", 7280, "Controllo disco", 60, 1335);
    Label37->setForeColor(Cyan);
    // Its visibility is more than looks: audioWarningTick warns only while this label is shown.
    Label37->setVisible(false);
    Label16 = row("Label16", 7540, "   Tracce", 480, 900);
    // Figures start hidden and at "0", so that nothing is shown before a song sets up the panel.
    auto value = [this](const char* name, int left, int top, int width, const char* caption = "0") {
        Label* v = make<Label>(QString::fromLatin1(name), left, top, width, 255, Picture1);
        v->setCaption(QString::fromLatin1(caption));
        v->setBackColor(Black);
        v->setForeColor(Cyan);
        v->setVisible(false);
        return v;
    };
    Label44 = value("Label44", 270, 7560, 300);
    // The one figure visible from the start, beside the track heading.
    Label44->setVisible(true);
    // Minutes and seconds are two labels set edge to edge: 360 + 285 = 645, where Label24 begins.
    // The pairs below follow the same pattern, as in 340 + 215 = 555.
    Label22 = value("Label22", 360, 880, 285);
    Label24 = value("Label24", 645, 880, 400);
    // Lies on the same spot as Label22; cdClockTick hides it on its ticks, along with Label11.
    Label12 = value("Label12", 360, 880, 285);
    Label11 = value("Label11", 1000, 880, 80, "Label11");
    Label39 = value("Label39", 360, 2160, 360);
    Label40 = value("Label40", 720, 2160, 400);
    Label14 = value("Label14", 340, 3840, 215);
    Label15 = value("Label15", 555, 3840, 400);
    Label25 = value("Label25", 340, 5160, 215);
    Label26 = value("Label26", 555, 5160, 400);
    // Label28 and Label29 occupy the places of Label25 and Label26 with fixed figures.
    // UpdateTimePanel shows them for sources other than CD, and cdClockTick hides them while
    // Label3 is red.
    Label28 = value("Label28", 340, 5160, 215, "1");
    Label29 = value("Label29", 555, 5160, 400, "8");
    Label17 = value("Label17", 340, 6600, 215);
    Label18 = value("Label18", 555, 6600, 400);
    Image9 = makePicture(QStringLiteral("Image9"), 880, 90, 420, 315, StartPictures + "libro.svg", Picture1);
    Image9->setTooltip(QStringLiteral("Archivio libri"));
    Image9->setMousePointer(99, Pointer);
    // The two small pictures stand in the free band above the status line, clear of the
    // heading, of the book icon and of every row the sources lay out.
    Image6 = makePicture(QStringLiteral("Image6"), 780, 6960, 200, 200, IntroPictures + "musica.svg", Picture1);
    Image12 = makePicture(QStringLiteral("Image12"), 380, 6960, 200, 200, IntroPictures + "testi.svg", Picture1);
}

// Creates the timers with interval, starting state and handler. Those built switched off wait for
// a song start, a menu choice or another timer.
void Form14::buildTimers()
{
    auto timer = [this](const char* name, int ms, bool on, std::function<void()> tick) {
        Timer* t = makeTimer(QString::fromLatin1(name), ms, on);
        t->onTimer = std::move(tick);
        return t;
    };
    Timer1 = timer("Timer1", 50, false, [this] { blinkTick(); });
    // Copies the left star's place and visibility to the right one every 10 milliseconds, so the
    // cues need to handle only the left.
    Timer2 = timer("Timer2", 10, true, [this] {
        Frame5->setTop(Frame4->top());
        Frame5->setVisible(Frame4->visible());
        Label51->setVisible(Label50->visible());
    });
    // Any colour other than green on the left star gives red on the right.
    Timer3 = timer("Timer3", 300, true,
                   [this] { Label51->setForeColor(Label50->foreColor() == Green ? Green : Red); });
    Timer4 = timer("Timer4", 800, false, [this] { audioWarningTick(); });
    Timer5 = timer("Timer5", 6000, true, {});
    // Runs from the moment it is built, unlike Timer15; the first tick of that one switches this
    // one off.
    Timer7 = timer("Timer7", 800, true, [this] { cdClockTick(); });
    // A pause before the audio warning: it starts Timer4 and switches itself off.
    Timer14 = timer("Timer14", 2000, false, [this] {
        Timer4->setEnabled(true);
        Timer14->setEnabled(false);
    });
    Timer15 = timer("Timer15", 800, false, [this] { fileClockTick(); });
    Timer16 = timer("Timer16", 1000, false, [this] { sourceCheckTick(); });
    Timer17 = timer("Timer17", 1000, false, [this] {
        // Back to the CD itself, never to the switch that a ticked CD item makes.
        Timer17->setEnabled(false);
        stop();
        makeCD();
    });
    for (int n = 0; n < 18; ++n) {
        // Timer18 serves track 1 and Timer35 track 18; for n = 4 the name is Timer22 and the track
        // 5. The name is also the key by which cueTick finds the table, so it must match the
        // tables.
        const QString name = QStringLiteral("Timer%1").arg(18 + n);
        // name and n are captured by value, because the handler outlives this turn of the loop.
        CueTimers[size_t(n)] = timer(name.toLatin1().constData(), 300, false, [this, name, n] { cueTick(name, n + 1); });
    }
    // A delayed start: whoever enables it gets one call of play half a second later.
    Timer36 = timer("Timer36", 500, false, [this] {
        Timer36->setEnabled(false);
        play();
    });
    // Asks for the focus once, half a second after the timer is built; a refusal is ignored.
    Timer37 = timer("Timer37", 500, true, [this] {
        Timer37->setEnabled(false);
        Trap ignored;
        ignored([this] { setFocus(); });
    });
    // Does nothing but run out, so its enabled state marks one second after it was started.
    Timer38 = timer("Timer38", 1000, false, [this] { Timer38->setEnabled(false); });
    // A second cue timer for track 1, with a name and therefore a table lookup of its own beside
    // Timer18.
    Timer39 = timer("Timer39", 300, false, [this] { cueTick(QStringLiteral("Timer39"), 1); });
}

} // namespace vt::disc
