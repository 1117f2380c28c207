// The reader's behaviour: the store ticks, the range rule and the stepping
// commands, the related-article link and the date label, the title list,
// the category display, the delayed start-up and the small timers of the
// notices, the link captions and the prism.
#include "newspaper/news1.h"
#include "newspaper/article_store.h"
#include "newspaper/categories.h"
#include "app/prism.h"
#include "app/shared_state.h"
#include "platform/trap.h"
#include "platform/values.h"
#include <cmath>

namespace vt::newspaper {

namespace {

const QString First = QStringLiteral("Primo articolo!");
const QString Last = QStringLiteral("Ultimo articolo !");
const QString Waiting = QStringLiteral("Attendere");
const QString FrontPage = QString(24, ' ') + QStringLiteral("Prima pagina");
constexpr quint32 NoticeInk = 11425831, LimitInk = 192, LinkInk = 208, DateInk = 8388608;
constexpr int Newest = 3653;

// The time of day as hh:mm:ss.
QString timeOfDay(Date d)
{
    const double fraction = d.serial - std::floor(d.serial);
    const int seconds = int(std::lround(fraction * 86400)) % 86400;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString arrow(bool small, QChar end) { return QStringLiteral("Data:") + QString(small ? 29 : 34, ' ') + end; }

} // namespace

namespace {
const ArticleCollection* testArticles = nullptr;
}

const ArticleCollection& News1::articles() { return testArticles ? *testArticles : ArticleCollection::current(); }

void News1::useArticles(const ArticleCollection* collection) { testArticles = collection; }

std::vector<Image*> News1::categoryIcons() const
{
    return {Image20, Image23, Image26, Image27, Image30, Image31, Image32, Image33,
            Image34, Image35, Image36, Image37, Image38, Image39, Image41, Image42};
}

Image* News1::categoryIcon(const QString& name) const
{
    for (Image* i : categoryIcons())
        if (i->name() == name)
            return i;
    return nullptr;
}

void News1::HideCategoryIcons()
{
    for (Image* i : categoryIcons())
        i->setVisible(false);
}

double News1::numberShown() const { return val(Text9->text()); }

void News1::EnableArticleStore()
{
    if (const auto s = storeFor(numberShown()))
        Stores[size_t(*s)]->setEnabled(true);
}

bool News1::LoadArticle(const QString& number)
{
    // No article shows the link of the one before it.
    Text7->setText(QString());
    Check2->setValue(0);
    Text9->setText(number);
    const auto s = storeFor(numberShown());
    if (!s)
        return false;
    Stores[size_t(*s)]->setEnabled(true);
    Timer3->setEnabled(true);
    return true;
}

void News1::Arr() { store(QStringLiteral("Timer20"))->setEnabled(true); }

void News1::GriAdodc()
{
    Combo2->setVisible(false);
    List1->setVisible(false);
    placeTitleRow(TitleRow::AtLoad);
    Label11->setCaption(QStringLiteral("Griglia Dati"));
}

void News1::CloseNewspaper()
{
    screen().setMousePointer(11);
    Frame4->setVisible(false);
    Trap trap([] {
        msgBox(QStringLiteral("Si è verificato un errore durante la chiusura del file Nuvrelo.mdb (In caso di problemi "
                              "ulteriori potrai utilizzare la funzione Apri nel menu File)."),
               48, QStringLiteral("Errore"));
        screen().setMousePointer(0);
    });
    trap([this] {
        v.MarkValue.clear();
        v.MarkState.clear();
    });
    trap([] { app::state().NewsGridShown = false; });
    trap([this] { unload(); });
}

// --- the stores ---

void News1::storeTick(int s)
{
    // A supplied article file that was refused is told once, when the first article is looked up.
    if (!testArticles)
        if (const auto warning = takeArticleFileWarning())
            msgBox(*warning, 48, QStringLiteral("Archivio"));
    const ArticleCollection& collection = articles();
    HideCategoryIcons();
    for (const ArticleRecord* r : collection.lookup(s, Text9->text())) {
        Text1->setText(r->title);
        Text10->setText(r->text);
        Text11->setText(r->date);
        Text12->setText(r->category);
        if (r->link)
            Text7->setText(*r->link);
        if (r->marksLink) {
            Check2->setValue(1);
            Image20->setVisible(true);
        }
    }
    if (!Text7->text().isEmpty())
        Check2->setValue(1);
    Timer3->setEnabled(true);
    Stores[size_t(s)]->setEnabled(false);
}

// --- stepping ---

void News1::limitNotice(const QString& text)
{
    Label40->setCaption(text);
    Label40->setForeColor(LimitInk);
    Label40->setHeight(400);
    Label40->setTop(680);
    Label40->setVisible(true);
    Timer12->setEnabled(true);
}

// A press at a limit counts; the one that reaches `tell` tells the limit and
// the count starts again.
void News1::pressAtLimit(int& hits, int tell, const QString& notice)
{
    if (++hits < tell)
        return;
    limitNotice(notice);
    hits = 0;
}

// The number `step` away from the one shown, held between the first and the
// newest; the third step held at a limit tells it.
double News1::steppedNumber(int step, int& limitHits)
{
    const bool back = step < 0;
    double n = numberShown() + step;
    if (back ? n <= 0 : n >= Newest) {
        n = back ? 1 : Newest;
        pressAtLimit(limitHits, 3, back ? First : Last);
    }
    return n;
}

void News1::previousArticle()
{
    pressed(Label12);
    Timer7->setEnabled(true);
    const double n = steppedNumber(-1, v.FirstArticleHits);
    v.NewsLastDirection = QStringLiteral("Av");
    if (LoadArticle(str(n)))
        Timer3->setEnabled(true);
}

void News1::backTen()
{
    pressed(Label9);
    const double n = steppedNumber(-10, v.BackTenHits);
    if (LoadArticle(str(n)))
        Timer7->setEnabled(true);
}

void News1::firstArticle()
{
    pressed(Label8);
    pressAtLimit(v.FirstCommandHits, 5, First);
    LoadArticle(QStringLiteral("1"));
    Timer7->setEnabled(true);
}

void News1::forwardTen()
{
    pressed(Label19);
    const double n = steppedNumber(10, v.ForwardTenHits);
    if (LoadArticle(str(n)))
        Timer7->setEnabled(true);
}

void News1::newestArticle()
{
    pressed(Label20);
    pressAtLimit(v.NewestCommandHits, 5, Last);
    LoadArticle(QString::number(Newest));
    Timer7->setEnabled(true);
    Timer17->setEnabled(true);
}

void News1::nextArticle()
{
    pressed(Label18);
    const double n = steppedNumber(1, v.NextArticleHits);
    v.NewsLastDirection = QStringLiteral("In");
    if (LoadArticle(str(n))) {
        Timer7->setEnabled(true);
        return;
    }
    // Below the first article: the navigation state switches as the zoom sets it.
    setNavigationState(!Check1->enabled());
}

void News1::setNavigationState(bool on)
{
    Check1->setEnabled(on);
    Label17->setVisible(on);
    Label17->setForeColor(on ? 0xBF1F19 : 0x808080);
    Label18->setForeColor(on ? 0xBF1F19 : 0x808080);
}

void News1::relatedArticle()
{
    const QString link = Text7->text();
    if (link.isEmpty()) {
        msgBox(QStringLiteral("Nessun dato presente nel campo collegamento"), 64, QStringLiteral("Info Collegamento"));
        return;
    }
    if (!isNumeric(Variant(link))) {
        msgBox(QStringLiteral("Errore, digitare un valore numerico nel campo collegamento!"), 48,
               QStringLiteral("Archivio"));
        return;
    }
    screen().setMousePointer(11);
    Timer7->setEnabled(true);
    Label14->setTooltip(QStringLiteral("Info/Collegamento"));
    Label26->setTooltip(QStringLiteral("Vai al collegamento.."));
    screen().setMousePointer(0);
    LoadArticle(link);
}

void News1::dateLabel()
{
    const QString c = Label14->caption();
    if (c == arrow(false, '>') || c == arrow(true, '>')) {
        screen().setMousePointer(11);
        Label14->setCaption(QStringLiteral("Data:"));
        Timer7->setEnabled(true);
        screen().setMousePointer(0);
        // Back to the article shown before the link was followed.
        LoadArticle(v.BeforeLink.isEmpty() ? Text9->text() : v.BeforeLink);
        return;
    }
    if (!Check2->value()) {
        msgBox(QStringLiteral("Per modificare il campo di aggiornamento, basterà fare doppio click sulla data."), 64,
               QStringLiteral("Archivio"));
    } else {
        v.BeforeLink = Text9->text();
        relatedArticle();
        Label14->setCaption(arrow(!v.SmallLayout.isEmpty(), '>'));
    }
    Label14->setTooltip(QStringLiteral("Info/Collegamento"));
    Label26->setTooltip(QStringLiteral("Vai al collegamento.."));
}

void News1::listDoubleClick()
{
    const int i = List1->listIndex();
    if (i < 0)
        return;
    const QString line = List1->list(i);
    v.NewsSelection = line.left(4);
    if (line == FrontPage) {
        screen().setMousePointer(11);
        Frame4->setVisible(false);
        Label40->setCaption(QStringLiteral("Selezione"));
        Label40->setVisible(true);
        Timer3->setEnabled(true);
        Timer7->setEnabled(true);
        Label21->setCaption(v.TitleListCountSet ? QString::number(v.TitleListCount) : QString());
        screen().setMousePointer(0);
        return;
    }
    // The digits before the two blanks, at most four; a line without them loads nothing.
    QString digits;
    for (QChar ch : line.left(4)) {
        if (!ch.isDigit())
            break;
        digits += ch;
    }
    if (!digits.isEmpty())
        LoadArticle(QString::number(digits.toInt()));
    Timer7->setEnabled(true);
}

// --- category display ---

void News1::ShowArticleCategory()
{
    const QString code = Text12->text();
    if (code.isEmpty())
        Combo2->setText(QString());
    if (Label40->caption() == Waiting)
        Combo2->setText(QString());
    for (const Category& c : categories().rows) {
        if (c.code == QLatin1String("850") || c.code != code)
            continue;
        Combo2->setText(c.name);
        if (Image* i = categoryIcon(c.icon))
            i->setVisible(true);
    }
}

void News1::StoreCategoryCode()
{
    const QString name = Combo2->text();
    if (name.isEmpty())
        Text12->setText(QString());
    for (const Category& c : categories().rows)
        if (c.code != QLatin1String("850") && c.name == name)
            Text12->setText(c.code);
}

void News1::RestartNoticeTimer()
{
    Timer12->setEnabled(false);
    Timer12->setEnabled(true);
}

void News1::onMouseMove(int, int, int, int)
{
    for (Image* i : {Image24, Image13, Image14, Image28, Image16, Image17, Image18, Image21})
        i->setBorderStyle(0);
    RestartNoticeTimer();
}

// --- timers ---

void News1::buildTimers()
{
    auto once = [this](const char* name, int interval, bool on, std::function<void()> tick) {
        Timer* t = makeTimer(QString::fromLatin1(name), interval, on);
        t->onTimer = [t, tick = std::move(tick)] {
            tick();
            t->setEnabled(false);
        };
        return t;
    };
    const ArticleCollection& collection = articles();
    Stores.clear();
    for (int s = 0; s < int(collection.stores().size()); ++s) {
        const ArticleStore& st = collection.stores()[size_t(s)];
        Timer* t = makeTimer(st.timer, st.interval, false);
        t->onTimer = [this, s] { storeTick(s); };
        Stores.push_back(t);
    }
    Timer3 = once("Timer3", 20, false, [this] {
        ShowArticleCategory();
        Timer33->setEnabled(true);
    });
    Timer33 = once("Timer33", 20, false, [this] { ShowArticleCategory(); });
    Timer5 = once("Timer5", 20, false, [this] { StoreCategoryCode(); });
    Timer14 = once("Timer14", 300, true, [this] {
        if (v.KeyEntryStarted.isEmpty()) {
            Timer4->setEnabled(true);
            Label40->setCaption(Waiting);
            Label40->setVisible(true);
        }
    });
    Timer4 = once("Timer4", 500, false, [this] { startUp(); });
    Timer1 = makeTimer(QStringLiteral("Timer1"), 80, true);
    Timer1->onTimer = [this] {
        Image4->setTooltip(QStringLiteral("Info campo - ") + timeOfDay(clock().now()));
        ++v.AnimationStep;
        if (v.AnimationStep >= 19)
            v.AnimationStep = 1;
        Prism[size_t(app::prismFrameAt(v.AnimationStep))]->setVisible(true);
        Prism[size_t(app::prismFrameAt(app::prismPreviousStep(v.AnimationStep)))]->setVisible(false);
    };
    Timer7 = makeTimer(QStringLiteral("Timer7"), 50, true);
    Timer7->onTimer = [this] {
        Trap failed([this] { Timer7->setEnabled(false); });
        failed([this] {
            for (Label* l : {Label8, Label9, Label12, Label18, Label19, Label20, Label23, Label28, Label29, Label30,
                             Label31, Label32})
                l->setBorderStyle(0);
        });
        failed([this] {
            Label14->setTooltip(QStringLiteral("Info/Collegamento"));
            Label26->setTooltip(QStringLiteral("Vai al collegamento.."));
        });
        const bool small = !v.SmallLayout.isEmpty();
        if (Check2->value()) {
            failed([this] {
                if (List1->height() == 450 && !Label40->visible()) {
                    const QString tip = QStringLiteral("Vedi anche n°") + Text7->text();
                    Label14->setTooltip(tip);
                    Label26->setTooltip(tip);
                }
            });
            failed([this, small] { Label14->setCaption(arrow(small, '<')); });
            failed([this] { Label14->setForeColor(LinkInk); });
            failed([this] { Timer12->setEnabled(true); });
        } else {
            failed([this] {
                const QString c = Label14->caption();
                if (c != arrow(false, '>') && c != arrow(true, '>'))
                    Label14->setCaption(QStringLiteral("Data:"));
            });
        }
        Timer7->setEnabled(false);
    };
    Timer12 = once("Timer12", 1000, false, [this] {
        for (Image* i : {Image24, Image13, Image14, Image28, Image16, Image17, Image18, Image21})
            i->setBorderStyle(0);
        Label14->setForeColor(DateInk);
        Timer12->setEnabled(false);
        const QString c = Label40->caption();
        if (c == Last || c == First || c == QLatin1String("Auto Off") || c == QLatin1String("Auto On")) {
            Label40->setVisible(false);
            Label40->setForeColor(NoticeInk);
            Label40->setCaption(QString());
        }
    });
    Timer15 = once("Timer15", 20, false, [this] { Picture2->setVisible(Check1->value() == 1); });
    Timer16 = once("Timer16", 20, false, [] {});
    Timer13 = once("Timer13", 20, false, [] {});
    Timer19 = once("Timer19", 20, false, [] {});
    Timer6 = once("Timer6", 20, false, [this] {
        // The list's top and height are the normal ones in the small layout too.
        List1->move(2160, 1440, 4400, 645);
        placeTitleRow(TitleRow::BesideList);
        List1->setVisible(true);
        v.TitleListCount = 0;
        v.TitleListCountSet = true;
        Label21->setCaption(QStringLiteral("0"));
        Timer3->setEnabled(true);
    });
    Timer2 = once("Timer2", 333, false, [] {});
    Timer9 = once("Timer9", 10, false, [] {});
    Timer24 = once("Timer24", 10, false, [] {});
    Timer50 = once("Timer50", 100, false, [] {});
    Timer17 = once("Timer17", 500, false, [this] {
        // The sort's marker stays while the sort lasts.
        if (Label40->caption() != QLatin1String("Ordinato"))
            Label40->setVisible(false);
        Image11->setVisible(false);
    });
    Timer25 = once("Timer25", 500, false, [this] {
        Image11->setVisible(true);
        Label2->setVisible(true);
    });
}

void News1::startUp()
{
    const bool small = !v.SmallLayout.isEmpty();
    if (small) {
        Picture2->move(120, 2240, Picture2->width(), 2700);
        Image23->setTop(160);
    } else {
        Picture2->move(120, 2580, Picture2->width(), 3920);
    }
    Image11->setVisible(true);
    screen().setMousePointer(11);
    List1->addItem(QString());
    Label2->setLeft(100);
    List1->setVisible(false);
    placeTitleRow(TitleRow::AtLoad);
    Label21->setCaption(QStringLiteral("1"));
    Timer3->setEnabled(true);
    Timer7->setEnabled(true);
    screen().setMousePointer(0);
    if (v.StartSizeChecked.isEmpty()) {
        v.StartSizeChecked = QStringLiteral("True");
        if (height() < 7400 && width() < 9800) {
            VersPic();
            Timer13->setEnabled(true);
            v.AutoSmallVersion = QStringLiteral("True");
            Timer16->setEnabled(false);
            Timer19->setEnabled(true);
            Label40->setCaption(Waiting);
            setWindowState(2);
        }
    }
    newestArticle();
    Timer3->setEnabled(true);
    store(QStringLiteral("Timer8"))->setEnabled(true);
    Timer19->setEnabled(true);
    Timer4->setEnabled(false);
    if (v.SmallLayout.isEmpty())
        Timer16->setEnabled(true);
    const Variant& linked = app::state().ArticleNumber;
    if (!linked.isEmpty() && !linked.toText().isEmpty()) {
        LoadArticle(linked.toText());
        Timer7->setEnabled(true);
    }
    Trap ignored; // a hidden box cannot take the focus: the article shows all the same
    ignored([this] { Text4->giveFocus(); });
}

} // namespace vt::newspaper
