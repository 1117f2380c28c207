#include "real_services.h"
#include "form.h"
#include "module_loader.h"
#include "modules.h"
#include "scheduler.h"
#include <QTimer>
#include "services.h"
#include "values.h"
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QFile>
#include <QFontDatabase>
#include <QLayout>
#include <QProcess>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTextBoundaryFinder>
#include <QUrl>
#include <cstdio>
#include <utility>
#include <unistd.h>

namespace vt {

QString boxShownText(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (qsizetype i = 1; i + 1 < t.size(); ++i)
        if (t[i] == QLatin1Char(' ') && (t[i + 1] == QLatin1Char('?') || t[i + 1] == QLatin1Char('!')) &&
            !t[i - 1].isSpace())
            t[i] = QChar(0x00A0); // no break there: " ?" never wraps onto a line alone
    // A day and its month stay on one line.
    static const QRegularExpression dayMonth(
        QStringLiteral("(?<![\\p{L}\\p{N}])(\\d{1,2}) (?=(gennaio|febbraio|marzo|aprile|maggio|giugno|luglio|agosto|"
                       "settembre|ottobre|novembre|dicembre)(?!\\p{L}))"),
        QRegularExpression::CaseInsensitiveOption);
    t.replace(dayMonth, QStringLiteral("\\1") + QChar(0x00A0));
    return t;
}

int titleBarWidthPx(const QString& title)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true); // most title bars draw their text bold: the wider of the two
    const QFontMetrics fm(font);
    // The bar's icon and its buttons are about a line high each, with margins around them.
    return fm.horizontalAdvance(title) + std::max(TitleBarButtonsPx, 8 * fm.height());
}

namespace {
// A box sizes itself to its layout: one of its parts (`part`, in a row of
// its own) takes the room the whole title needs.
void wideAsTitle(QWidget& box, QWidget& part)
{
    QLayout* layout = box.layout();
    if (!layout)
        return;
    box.ensurePolished();
    const int needed = titleBarWidthPx(box.windowTitle());
    // The part's row may not be the widest: measured again once it is wider.
    for (int i = 0; i < 3; ++i) {
        layout->activate();
        const int missing = needed - layout->totalMinimumSize().width();
        if (missing <= 0)
            return;
        const int own = part.minimumWidth() > 0 ? part.minimumWidth() : part.minimumSizeHint().width();
        part.setMinimumWidth(own + missing);
    }
}
} // namespace

std::unique_ptr<QInputDialog> makeInputDialog(const QString& prompt, const QString& title, const QString& def,
                                              QWidget* parent)
{
    auto dlg = std::make_unique<QInputDialog>(parent);
    dlg->setWindowTitle(title.isEmpty() ? ProgramTitle : title);
    const QString shown = boxShownText(prompt);
    dlg->setLabelText(shown);
    dlg->setTextValue(def);
    dlg->setOkButtonText(QStringLiteral("OK"));
    dlg->setCancelButtonText(QStringLiteral("Annulla"));
    if (auto* label = dlg->findChild<QLabel*>()) {
        // As wide as the prompt's longest line, up to the box's width; longer lines wrap.
        const QFontMetrics fm(label->font());
        int widest = 0;
        for (const QString& line : shown.split(QLatin1Char('\n')))
            widest = std::max(widest, fm.horizontalAdvance(line) + 2);
        label->setWordWrap(true);
        label->setFixedWidth(std::min(widest, PromptWidthPx));
    }
    if (auto* entry = dlg->findChild<QLineEdit*>())
        wideAsTitle(*dlg, *entry);
    dlg->adjustSize();
    return dlg;
}

namespace {
// The text with a break allowed after each letter of every word wider than
// `width` (a zero-width space, which draws nothing); other words stay whole.
QString breakingLongWords(const QString& text, const QFontMetrics& fm, int width, bool& broke)
{
    QString out;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != QLatin1Char(' ') && text[i] != QLatin1Char('\n'))
            continue;
        const QString word = text.mid(start, i - start);
        if (fm.horizontalAdvance(word) <= width) {
            out += word;
        } else {
            broke = true;
            QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, word);
            qsizetype from = 0;
            for (qsizetype at = letters.toNextBoundary(); at > 0; at = letters.toNextBoundary()) {
                out += word.mid(from, at - from);
                if (at < word.size())
                    out += QChar(0x200B);
                from = at;
            }
        }
        if (i < text.size())
            out += text[i];
        start = i + 1;
    }
    return out;
}
} // namespace

namespace {
// The message box as the design's platform has it: a box with a cancelling
// button (Annulla, or OK alone) gives that button's answer to Esc, to its
// close button and to the window manager's close request; a Yes/No box and
// an Abort/Retry/Ignore box have no close button and wait for one of their
// own buttons whatever else comes.
class MessageBox : public QMessageBox {
public:
    MessageBox(int code, QWidget* parent) : QMessageBox(parent), dismissable_(dismissable(code & 0x0F))
    {
        if (!dismissable_)
            setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                           ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
    }
    static bool dismissable(int buttons) { return buttons != 2 && buttons != 4; }
    void reject() override
    {
        if (!dismissable_)
            return;
        // Closed by any other way: the cancelling button's answer.
        if (QAbstractButton* b = escapeButton(); b && !clickedButton())
            b->click();
        else
            QMessageBox::reject();
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (!dismissable_ && e->matches(QKeySequence::Cancel)) {
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override
    {
        if (!dismissable_) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }

private:
    const bool dismissable_;
};
} // namespace

int messageBoxAnswer(const QMessageBox& box)
{
    if (QAbstractButton* clicked = box.clickedButton(); clicked && clicked->property("answer").isValid())
        return clicked->property("answer").toInt();
    // No button: the box went without one (its window taken away); the answer that acts least.
    switch (box.property("buttons").toInt()) {
    case 0: return OK;
    case 2: return Abort;
    case 4: return No;
    default: return Cancel;
    }
}

std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, int code, const QString& title, QWidget* parent)
{
    std::unique_ptr<QMessageBox> box = std::make_unique<MessageBox>(code, parent);
    box->setProperty("buttons", code & 0x0F);
    box->setWindowTitle(title.isEmpty() ? ProgramTitle : title);
    const QString shown = boxShownText(text);
    box->setText(shown);
    box->setTextFormat(Qt::PlainText);
    switch (code & 0xF0) {
    case 16: box->setIcon(QMessageBox::Critical); break;
    case 32: box->setIcon(QMessageBox::Question); break;
    case 48: box->setIcon(QMessageBox::Warning); break;
    case 64: box->setIcon(QMessageBox::Information); break;
    default: box->setIcon(QMessageBox::NoIcon);
    }
    struct B {
        const char* text;
        int answer;
        QMessageBox::ButtonRole role;
    };
    std::vector<B> buttons;
    switch (code & 0x0F) {
    case 1: buttons = {{"OK", OK, QMessageBox::AcceptRole}, {"Annulla", Cancel, QMessageBox::RejectRole}}; break;
    case 2:
        buttons = {{"Interrompi", Abort, QMessageBox::RejectRole},
                   {"Riprova", Retry, QMessageBox::AcceptRole},
                   {"Ignora", Ignore, QMessageBox::AcceptRole}};
        break;
    case 3:
        buttons = {{"Sì", Yes, QMessageBox::YesRole},
                   {"No", No, QMessageBox::NoRole},
                   {"Annulla", Cancel, QMessageBox::RejectRole}};
        break;
    case 4: buttons = {{"Sì", Yes, QMessageBox::YesRole}, {"No", No, QMessageBox::NoRole}}; break;
    case 5: buttons = {{"Riprova", Retry, QMessageBox::AcceptRole}, {"Annulla", Cancel, QMessageBox::RejectRole}}; break;
    default: buttons = {{"OK", OK, QMessageBox::AcceptRole}};
    }
    std::vector<QPushButton*> made;
    for (const B& b : buttons) {
        made.push_back(box->addButton(QString::fromUtf8(b.text), b.role));
        made.back()->setProperty("answer", b.answer);
    }
    // The default-button bits: 256 the second button, 512 the third.
    box->setDefaultButton(made[std::min<std::size_t>(std::size_t((code >> 8) & 3), made.size() - 1)]);
    // Esc and the close button: OK alone, else Annulla; the other boxes take neither.
    if (MessageBox::dismissable(code & 0x0F))
        box->setEscapeButton(buttons.size() == 1 ? made.front() : made.back());
    // As wide as its longest line, up to MessageLineWidthPx: a line that fits
    // there stays whole; a box with longer lines wraps them at its usual width.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->ensurePolished();
        const QFontMetrics fm(label->font());
        int widest = 0;
        for (QString line : shown.split(QLatin1Char('\n'))) {
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            widest = std::max(widest, fm.horizontalAdvance(line) + 2);
        }
        if (widest <= MessageLineWidthPx)
            label->setMinimumWidth(widest);
        // A word wider than that (a long term with no break) would be cut at
        // the box's edge: it wraps over lines of that width instead.
        bool broke = false;
        const QString wrapping = breakingLongWords(shown, fm, MessageLineWidthPx, broke);
        if (broke) {
            box->setText(wrapping);
            label->setMinimumWidth(MessageLineWidthPx);
        }
        wideAsTitle(*box, *label);
    }
    return box;
}

QWidget* boxOwner(QWidget* active)
{
    auto onScreen = [](Form* f) -> QWidget* {
        QWidget* w = f && f->loaded() ? f->window() : nullptr;
        return w && w->isVisible() && !w->isMinimized() ? w : nullptr;
    };
    // A window asked about its unsaved input has its questions over it.
    if (QWidget* w = onScreen(Form::settlingInput()))
        return w;
    // Else the window whose handler or timer raises the box, whichever window is in front.
    const std::vector<Form*>& running = Form::running();
    for (auto it = running.rbegin(); it != running.rend(); ++it)
        if (QWidget* w = onScreen(*it))
            return w;
    if (active && active->isVisible())
        return active;
    QWidget* shown = nullptr;
    for (Form* f : Forms::all()) {
        QWidget* w = f->loaded() ? f->window() : nullptr;
        if (!w || !w->isVisible() || w->isMinimized())
            continue;
        if (f->hasFocus())
            return w;
        if (!shown)
            shown = w;
    }
    return shown;
}

namespace {

// Keeps the timer scheduler still while a box is open.
struct ModalScope {
    ModalScope() { scheduler().modalBegin(); }
    ~ModalScope() { scheduler().modalEnd(); }
};

class RealDialogs : public Dialogs {
public:
    int msgBox(const QString& text, int code, const QString& title) override
    {
        ModalScope modal;
        const Owner owner;
        const std::unique_ptr<QMessageBox> box = makeMessageBox(text, code, title, owner.window);
        box->exec();
        return messageBoxAnswer(*box);
    }

    QString inputBox(const QString& prompt, const QString& title, const QString& def) override
    {
        ModalScope modal;
        const Owner owner;
        const std::unique_ptr<QInputDialog> dlg = makeInputDialog(prompt, title, def, owner.window);
        if (dlg->exec() != QDialog::Accepted)
            return {};
        return dlg->textValue();
    }

private:
    // The window a box stands over, while the box is open. The window
    // system brings it forward with its box; once the box has closed, the
    // window that was in front comes back there (a window asked about its
    // input stays where its answer leaves it).
    struct Owner {
        QPointer<QWidget> front = Form::frontWindow();
        QPointer<QWidget> window = boxOwner(front);
        bool asked = false;
        Owner()
        {
            // A window asked about its input comes in front of what was opened
            // over it, so that the box and the window it asks about are seen together.
            if (Form* f = Form::settlingInput(); window && f && f->loaded() && window == f->window()) {
                asked = true;
                window->raise();
            }
        }
        ~Owner()
        {
            if (asked || !front || front == window || !front->isVisible() || front->isMinimized())
                return;
            front->raise();
            front->activateWindow();
        }
    };
};

class RealClock : public Clock {
public:
    Date now() override
    {
        const QDateTime t = QDateTime::currentDateTime();
        const QDate d = t.date();
        const Date day = dateSerial(d.year(), d.month(), d.day());
        return Date{day.serial + t.time().msecsSinceStartOfDay() / 86400000.0};
    }

protected:
    void changeSystemDate(Date d, std::function<void(bool)> done) override
    {
        // Only the date changes; the machine refuses it to a user without the
        // right. The window goes on meanwhile (an authentication prompt may
        // take its time).
        const QString when = QStringLiteral("%1-%2-%3")
                                 .arg(year(d), 4, 10, QLatin1Char('0'))
                                 .arg(month(d), 2, 10, QLatin1Char('0'))
                                 .arg(day(d), 2, 10, QLatin1Char('0'));
        const QString time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
        auto* p = new QProcess(QCoreApplication::instance());
        auto answered = std::make_shared<bool>(false);
        auto answer = [p, answered, done](bool set) {
            if (std::exchange(*answered, true))
                return;
            p->deleteLater();
            dispatch([&] { done(set); });
        };
        QObject::connect(p, &QProcess::finished, p, [answer](int code, QProcess::ExitStatus status) {
            answer(status == QProcess::NormalExit && code == 0);
        });
        QObject::connect(p, &QProcess::errorOccurred, p, [answer](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart)
                answer(false);
        });
        p->start(QStringLiteral("timedatectl"), {QStringLiteral("set-time"), when + " " + time});
    }
};

class RealRandom : public Random {
public:
    double next() override { return gen_.generateDouble(); }
    void seed(std::uint32_t s) override { gen_.seed(s); }

private:
    QRandomGenerator gen_{QRandomGenerator::securelySeeded()};
};

class RealSound : public Sound {
public:
    bool play(const QString& file) override
    {
        const QString path = files().resolve(file);
        if (!QFileInfo::exists(path))
            return false;
        if (!player_) {
            const auto make = reinterpret_cast<MakeSoundPlayer>(
                moduleFunction("vitalora_sound", "vitalora_make_sound_player"));
            if (!make)
                return false;
            player_.reset(make());
        }
        player_->play(path.startsWith(QLatin1String(":/")) ? QUrl("qrc" + path) : QUrl::fromLocalFile(path));
        return true;
    }
    void stop() override
    {
        if (player_)
            player_->stop();
    }
    void beep() override { QApplication::beep(); }

private:
    std::unique_ptr<SoundPlayer> player_;
};

class RealAudio : public Audio {
public:
    bool available() override { return player() != nullptr; }
    bool start(const QString& source, int track) override
    {
        stop();
        for (const QString& path : recordingFiles(recordingsFolder(), source, track)) {
            if (!QFileInfo(path).isFile())
                continue;
            AudioPlayer* p = player();
            if (!p)
                return false;
            p->play(QUrl::fromLocalFile(path));
            playing_ = true;
            return true;
        }
        return false;
    }
    void stop() override
    {
        if (playing_ && player_)
            player_->stop();
        playing_ = false;
    }
    int elapsedSeconds() override
    {
        if (!playing_ || !player_)
            return -1;
        const long long ms = player_->positionMs();
        return ms < 0 ? -1 : int(ms / 1000);
    }
    bool failed() override { return playing_ && player_ && player_->failed(); }
    QString folder() override { return recordingsFolder(); }

private:
    AudioPlayer* player()
    {
        if (!player_ && !tried_) {
            tried_ = true;
            if (const auto make = reinterpret_cast<MakeAudioPlayer>(
                    moduleFunction("vitalora_audio", "vitalora_make_audio_player")))
                player_.reset(make());
        }
        return player_.get();
    }
    std::unique_ptr<AudioPlayer> player_;
    bool tried_ = false, playing_ = false;
};

class RealPrograms : public Programs {
public:
    void start(const QString& name, int /*windowStyle*/) override
    {
        // By name only: the program's own folder, then the configured list;
        // never a shell, never the search path.
        QString bare = name;
        bare.replace('\\', '/');
        bare = QFileInfo(bare).fileName();
        QString path;
        const QString local = files().programFolder() + "/" + bare;
        if (QFileInfo(local).isExecutable() && QFileInfo(local).isFile())
            path = local;
        if (path.isEmpty()) {
            const QString configured = settings().value(QStringLiteral("programs/") + bare);
            if (!configured.isEmpty() && QFileInfo(configured).isExecutable())
                path = configured;
        }
        if (path.isEmpty() || !QProcess::startDetached(path, {}))
            throw Failure(QStringLiteral("Impossibile avviare %1").arg(name).toStdString());
    }
    bool sendKeys(const QString&) override
    {
        // This system has no safe way to type into another program's window.
        return false;
    }
};

class RealBrowser : public Browser {
public:
    void navigate(const QString& address, bool) override
    {
        const QUrl url(address);
        if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
            throw Failure(("page not found: " + address).toStdString());
        if (!QDesktopServices::openUrl(url))
            throw Failure(("cannot open " + address).toStdString());
    }
};

class RealPrinter : public Printer {
public:
    RealPrinter(std::function<bool()> hasPrinter, std::function<QString()> documents)
        : hasPrinter_(std::move(hasPrinter)), documents_(std::move(documents))
    {
    }

    bool printDialog() override
    {
        static const auto f = reinterpret_cast<PrintDialog>(moduleFunction("vitalora_print", "vitalora_print_dialog"));
        ModalScope modal;
        dialogChosen_ = f && f();
        return dialogChosen_;
    }

    bool printText(const QString& text, const QFont& font, const QString& pdfPath) override
    {
        return send(text, font, pdfPath, false);
    }
    bool printLines(const QString& text, const QFont& font, const QString& pdfPath) override
    {
        return send(text, font, pdfPath, true);
    }
    bool printPicture(const QImage& page) override
    {
        static const auto f =
            reinterpret_cast<PrintPicture>(moduleFunction("vitalora_print", "vitalora_print_picture"));
        if (!f)
            return false;
        if (std::exchange(dialogChosen_, false) || hasPrinter_())
            return f(page, {});
        const QString file = freePdfName();
        if (file.isEmpty() || !f(page, file)) {
            if (!file.isEmpty())
                QFile::remove(file);
            return false;
        }
        msgBox(QStringLiteral("Non c'è una stampante: la stampa è stata salvata nel file") + QStringLiteral("\r\n") +
                   QDir::toNativeSeparators(file),
               64, QStringLiteral("Stampa"));
        return true;
    }

private:
    bool send(const QString& text, const QFont& font, const QString& pdfPath, bool wholeLines)
    {
        if (!pdfPath.isEmpty())
            return toPdf(text, font, pdfPath, wholeLines);
        // The printer chosen in the print dialog, whatever the default is.
        if (std::exchange(dialogChosen_, false) || hasPrinter_())
            return print(text, font, {}, wholeLines);
        // No printer on this machine: the pages go to a PDF file the user can find.
        const QString file = freePdfName();
        if (file.isEmpty() || !toPdf(text, font, file, wholeLines))
            return false;
        msgBox(QStringLiteral("Non c'è una stampante: la stampa è stata salvata nel file") + QStringLiteral("\r\n") +
                   QDir::toNativeSeparators(file),
               64, QStringLiteral("Stampa"));
        return true;
    }

    static bool print(const QString& text, const QFont& font, const QString& pdfPath, bool wholeLines)
    {
        static const auto f = reinterpret_cast<PrintText>(moduleFunction("vitalora_print", "vitalora_print_text"));
        return f && f(text, font, pdfPath, wholeLines);
    }

    bool toPdf(const QString& text, const QFont& font, const QString& path, bool wholeLines)
    {
        {
            // Checked first, so that a folder that cannot be written is a plain failure.
            QFile probe(path);
            if (!probe.open(QIODevice::WriteOnly))
                return false;
        }
        if (print(text, font, path, wholeLines))
            return true;
        QFile::remove(path);
        return false;
    }

    // A new file in the documents folder; an earlier print is never overwritten.
    QString freePdfName()
    {
        const QString folder = documents_();
        if (folder.isEmpty() || !QDir().mkpath(folder))
            return {};
        const QDir dir(folder);
        QString name = QStringLiteral("Stampa Vitalora.pdf");
        for (int n = 2; dir.exists(name); ++n)
            name = QStringLiteral("Stampa Vitalora (%1).pdf").arg(n);
        return dir.filePath(name);
    }

    std::function<bool()> hasPrinter_;
    std::function<QString()> documents_;
    bool dialogChosen_ = false;
};

class RealFiles : public FileSystem {
public:
    RealFiles()
    {
        const QString app = QCoreApplication::applicationDirPath();
        for (const QString& cand : {app + "/../share/vitalora", app + "/../../share/vitalora", app})
            if (QFileInfo(cand).isDir()) {
                program_ = QDir(cand).canonicalPath();
                break;
            }
        current_ = program_;
    }
    QString currentFolder() override { return current_; }
    void setCurrentFolder(const QString& f) override
    {
        if (f.isEmpty())
            return;
        QString p = f;
        p.replace('\\', '/');
        if (!QFileInfo(p).isDir())
            throw Failure(QStringLiteral("Cartella non trovata: %1").arg(f).toStdString());
        current_ = QDir(p).canonicalPath();
    }
    QString currentDrive() override { return {}; }
    void setCurrentDrive(const QString&) override {}
    QString programFolder() override { return program_; }
    QString dataFolder() override
    {
        const QString d = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(d);
        return d;
    }
    bool fileExists(const QString& path) override { return QFileInfo(path).isFile(); }
    bool removeFile(const QString& path) override { return QFile::remove(path) || !QFileInfo::exists(path); }
    bool copyFile(const QString& from, const QString& to) override { return QFile::copy(from, to); }
    bool renameFile(const QString& from, const QString& to) override { return QFile::rename(from, to); }

private:
    QString program_, current_;
};

class RealScreen : public Screen {
public:
    QSize sizeTwips() override
    {
        const QScreen* s = QGuiApplication::primaryScreen();
        const QSize px = s ? s->geometry().size() : QSize(1024, 768);
        return {twips(px.width()), twips(px.height())};
    }
    QSize maximisedTwips() override
    {
        const QScreen* s = QGuiApplication::primaryScreen();
        const QSize px = s ? s->availableGeometry().size() : QSize(1024, 740);
        return {twips(px.width()), twips(px.height())};
    }
    int mousePointer() override { return pointer_; }
    void setMousePointer(int kind) override
    {
        if (kind == pointer_)
            return;
        if (pointer_ != 0)
            QGuiApplication::restoreOverrideCursor();
        pointer_ = kind;
        if (kind == 11)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else if (kind == 10)
            QGuiApplication::setOverrideCursor(Qt::UpArrowCursor);
        else if (kind != 0)
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }

private:
    static int twips(int p) { return p * 15; }
    int pointer_ = 0;
};

class RealSettings : public Settings {
public:
    QString value(const QString& key, const QString& def) override { return QSettings().value(key, def).toString(); }
};

class RealLifecycle : public Lifecycle {
public:
    [[noreturn]] void endProgram() override
    {
        std::fflush(nullptr);
        ::_exit(0);
    }
    void windowUnloaded(const QString&) override
    {
        // Checked from the event loop: a handler may unload one window and load another.
        QTimer::singleShot(0, [] {
            for (Form* f : Forms::all())
                if (f->loaded())
                    return;
            QCoreApplication::quit();
        });
    }
    void unhandledFailure(const QString& what) override
    {
        std::fprintf(stderr, "vitalora: %s\n", qPrintable(what));
        dialogs().msgBox(QStringLiteral("Si è verificato un errore imprevisto:\r\n") + what, 48,
                         QStringLiteral("Errore"));
    }
};

} // namespace

std::shared_ptr<Programs> makeRealPrograms() { return std::make_shared<RealPrograms>(); }
std::shared_ptr<Audio> makeRealAudio() { return std::make_shared<RealAudio>(); }

std::shared_ptr<Printer> makeRealPrinter(std::function<bool()> hasPrinter, std::function<QString()> documents)
{
    if (!hasPrinter)
        hasPrinter = [] {
            static const auto f = reinterpret_cast<HasPrinter>(moduleFunction("vitalora_print", "vitalora_has_printer"));
            return f && f();
        };
    if (!documents)
        documents = [] { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); };
    return std::make_shared<RealPrinter>(std::move(hasPrinter), std::move(documents));
}

class RealFileDialogs : public FileDialogs {
public:
    QString openFile(const QString& title, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(boxOwner(Form::frontWindow()), title, QString(), filter);
    }
    QString openPicture(const QString& title, const QString& filter) override
    {
        ModalScope modal;
        QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (folder.isEmpty() || !QDir(folder).exists())
            folder = QDir::homePath();
        return QFileDialog::getOpenFileName(boxOwner(Form::frontWindow()), title, folder, filter);
    }
    QString saveFile(const QString& title, const QString& suggestedName, const QString& filter) override
    {
        const QString start = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                  .filePath(suggestedName);
        return QFileDialog::getSaveFileName(boxOwner(Form::frontWindow()), title, start, filter);
    }
    QString chooseFolder(const QString& title) override
    {
        ModalScope modal;
        return QFileDialog::getExistingDirectory(boxOwner(Form::frontWindow()), title,
                                                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    }
};

void installRealPlatform()
{
    installScheduler(std::make_unique<RealScheduler>());
    Services s;
    s.dialogs = std::make_shared<RealDialogs>();
    s.clock = std::make_shared<RealClock>();
    s.random = std::make_shared<RealRandom>();
    s.sound = std::make_shared<RealSound>();
    s.programs = std::make_shared<RealPrograms>();
    s.browser = std::make_shared<RealBrowser>();
    s.printer = makeRealPrinter();
    s.files = std::make_shared<RealFiles>();
    s.screen = std::make_shared<RealScreen>();
    s.lifecycle = std::make_shared<RealLifecycle>();
    s.settings = std::make_shared<RealSettings>();
    s.fileDialogs = std::make_shared<RealFileDialogs>();
    s.audio = std::make_shared<RealAudio>();
    install(std::move(s));
    setWindowSystemEvents(true);
}

} // namespace vt
