// Every window that prints text, on paper: its print goes through the real
// printer into a PDF file, and the words on the first page stand as high as
// the font's size in points says (an 11-point text is 11 points high on
// paper, whatever the printer's resolution). The heights are read back from
// the PDF by poppler's pdftotext (Debian poppler-utils, installed by the set-up).
#include "kit.h"
#include "app/openers.h"
#include "platform/data.h"
#include "platform/real_services.h"
#include "platform/values.h"
#include "sections/form4.h"
#include "sections/form6.h"
#include "sections/form7.h"
#include "newspaper/news1.h"
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

using namespace vt;
using namespace vt::test;
using vt::newspaper::News1;

namespace {

// The real printer, always into a PDF file of the test's own; its print dialog is accepted.
class PaperPrinter : public Printer {
public:
    QTemporaryDir dir;
    std::vector<QString> files;
    bool printText(const QString& text, const QFont& font, const QString&) override
    {
        files.push_back(dir.path() + QStringLiteral("/stampa%1.pdf").arg(files.size() + 1));
        return real_->printText(text, font, files.back());
    }
    bool printPicture(const QImage&) override { return true; }
    bool printDialog() override { return true; }

private:
    std::shared_ptr<Printer> real_ = makeRealPrinter([] { return false; }, [this] { return dir.path(); });
};

struct Words {
    QString error;
    std::vector<double> heights; // in points, each word's box from its font's ascent to its descent
    QStringList texts;
};

Words firstPageWords(const QString& pdf)
{
    Words w;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        w.error = "pdftotext (poppler-utils) could not read " + pdf + ": " + p.errorString() + " " +
                  QString::fromUtf8(p.readAllStandardError());
        return w;
    }
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    for (auto it = word.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        w.heights.push_back(m.captured(4).toDouble() - m.captured(2).toDouble());
        w.texts << m.captured(5);
    }
    return w;
}

class PrintsTest : public VitaloraTest {
protected:
    std::shared_ptr<PaperPrinter> paper_ = std::make_shared<PaperPrinter>();
    void SetUp() override
    {
        VitaloraTest::SetUp();
        S().LineBreak = CRLF;
        S().WindowedMode = true;
        sys().printer = paper_;
    }
};

} // namespace

TEST_F(PrintsTest, EveryWindowPrintsAtTheSizeItsFontGivesInPoints)
{
    const struct {
        const char* window;
        std::function<void()> print;
        double points;
    } prints[] = {
        {"Form2 (the user's card)",
         [this] {
             data::RecordSource cards;
             cards.setRecordSource("Utente");
             cards.refresh();
             cards.addNew({{"Numero", 1}, {"Nome utente", "Ugo"}});
             act(app::OpenMainWindow);
             pick("Form2.MnuPrint");
         },
         11},
        {"Form4 (the food table)",
         [this] {
             act(app::OpenBody);
             act([] { form<sections::Form4>().Label8->setCaption("Tabella alimentare"); });
             pick("Form4.MnuPrint");
         },
         11},
        {"Form6 (the training card)",
         [this] {
             act(app::OpenFitness);
             act([] {
                 form<sections::Form6>().Label7->setCaption("Scheda di allenamento");
                 form<sections::Form6>().Label7->setVisible(true);
             });
             pick("Form6.MnuPrint");
         },
         11},
        {"Form7 (the stress table)",
         [this] {
             act(app::OpenMind);
             act([] {
                 form<sections::Form7>().Label8->setCaption("Tabella stress");
                 form<sections::Form7>().Label8->setVisible(true);
             });
             pick("Form7.MnuPrint");
         },
         11},
        {"Form10 (the data archive)",
         [this] {
             act(app::OpenSoulEmpowerment);
             pick("Form10.MnuPrint");
             click("Form10.Command1");
         },
         9},
        {"News1 (the article page, in the printer's own font)",
         [this] {
             News1& n = showForm<News1>();
             act([&] { n.Text10->setText("Testo dell'articolo da stampare"); });
             pick("News1.MnuStamparticolo");
         },
         QFont().pointSizeF()},
        {"Form11 (the book archive)",
         [this] {
             act(app::OpenBookArchive);
             pick("Form11.mnuStampa");
             click("Form11.Command19");
         },
         9},
    };
    for (const auto& p : prints) {
        SCOPED_TRACE(p.window);
        paper_->files.clear();
        p.print();
        ASSERT_EQ(paper_->files.size(), 1u) << "one print";
        const Words w = firstPageWords(paper_->files[0]);
        ASSERT_TRUE(w.error.isEmpty()) << qPrintable(w.error);
        ASSERT_FALSE(w.heights.empty()) << "no text on the page";
        std::vector<double> h = w.heights;
        std::nth_element(h.begin(), h.begin() + long(h.size() / 2), h.end());
        const double height = h[h.size() / 2];
        // A line of a font is a little higher than its size: ascent and descent.
        EXPECT_GE(height, p.points) << "words " << height << " pt high for a " << p.points << "-point font: "
                                    << qPrintable(w.texts.mid(0, 6).join(' '));
        EXPECT_LE(height, p.points * 1.4) << "words " << height << " pt high for a " << p.points << "-point font";
        endWorld();
        startWorld();
        sys().printer = paper_;
        S().LineBreak = CRLF;
        S().WindowedMode = true;
    }
}
