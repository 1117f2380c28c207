#include "topics.h"
#include "topic_catalogue.h"
#include "form5.h"
#include "platform/services.h"
#include "platform/values.h"

namespace vt::encyclopedia {

QString topicTitle(Topic t)
{
    switch (t) {
    case Topic::SAgostino: return QStringLiteral("S. Agostino");
    case Topic::AlbertRadevevo: return QStringLiteral("Rivadi Dadozevu");
    case Topic::GeorgeSand: return QStringLiteral("George Sand");
    case Topic::MohandasGandhi: return QStringLiteral("Mohandas Gandhi");
    case Topic::Euripide: return QStringLiteral("Euripide");
    case Topic::IsaacNewton: return QStringLiteral("Isaac Newton");
    case Topic::Aristotele: return QStringLiteral("Aristotele");
    case Topic::Zenone: return QStringLiteral("Zenone");
    case Topic::LeonardoDaVinci: return QStringLiteral("Leonardo da Vinci");
    case Topic::SFrancesco: return QStringLiteral("S. Francesco");
    case Topic::BenessereDefinizione: return QStringLiteral("Benessere (definizione)");
    case Topic::BenessereGlobale: return QStringLiteral("Benessere globale");
    case Topic::ValoriPositivi: return QStringLiteral("Valori positivi");
    case Topic::CriteriDellOpera: return QStringLiteral("Criteri dell'opera");
    case Topic::Verita: return QStringLiteral("Verità");
    case Topic::FiduciaEMetodo: return QStringLiteral("Fiducia e metodo");
    case Topic::Finalita: return QStringLiteral("Finalità");
    case Topic::ArmoniaEBellezza: return QStringLiteral("Armonia e bellezza");
    case Topic::Politica: return QStringLiteral("Politica");
    case Topic::Respirazione: return QStringLiteral("Respirazione");
    case Topic::ApriImmagini: return QStringLiteral("Apri (Immagini)");
    case Topic::ApriArchivi: return QStringLiteral("Apri (archivi)");
    case Topic::SalvaCopia: return QStringLiteral("Salva copia");
    }
    return {};
}

void showTopic(Topic t)
{
    const QString title = topicTitle(t);
    Form5& contents = form<Form5>();
    contents.Label7->setCaption(title);
    // A page without text, or a catalogue that cannot be read, shows the title alone.
    QString text;
    try {
        if (const content::TopicPage* page = content::topicCatalogue().find(title))
            text = page->text.join(CRLF);
    } catch (const Failure&) {
    }
    contents.Label9->setCaption(text);
    contents.frame(9)->setVisible(true);
}

void TopicSAgostino() { showTopic(Topic::SAgostino); }
void TopicAlbertRadevevo() { showTopic(Topic::AlbertRadevevo); }
void TopicGeorgeSand() { showTopic(Topic::GeorgeSand); }
void TopicMohandasGandhi() { showTopic(Topic::MohandasGandhi); }
void TopicEuripide() { showTopic(Topic::Euripide); }
void TopicIsaacNewton() { showTopic(Topic::IsaacNewton); }
void TopicAristotele() { showTopic(Topic::Aristotele); }
void TopicZenone() { showTopic(Topic::Zenone); }
void TopicLeonardoDaVinci() { showTopic(Topic::LeonardoDaVinci); }
void TopicSFrancesco() { showTopic(Topic::SFrancesco); }
void TopicBenessereDefinizione() { showTopic(Topic::BenessereDefinizione); }
void TopicBenessereGlobale() { showTopic(Topic::BenessereGlobale); }
void TopicValoriPositivi() { showTopic(Topic::ValoriPositivi); }
void TopicCriteriDellOpera() { showTopic(Topic::CriteriDellOpera); }
void TopicVerita() { showTopic(Topic::Verita); }
void TopicFiduciaEMetodo() { showTopic(Topic::FiduciaEMetodo); }
void TopicFinalita() { showTopic(Topic::Finalita); }
void TopicArmoniaEBellezza() { showTopic(Topic::ArmoniaEBellezza); }
void TopicPolitica() { showTopic(Topic::Politica); }
void TopicRespirazione() { showTopic(Topic::Respirazione); }
void TopicApriImmagini() { showTopic(Topic::ApriImmagini); }
void TopicApriArchivi() { showTopic(Topic::ApriArchivi); }
void TopicSalvaCopia() { showTopic(Topic::SalvaCopia); }

} // namespace vt::encyclopedia
