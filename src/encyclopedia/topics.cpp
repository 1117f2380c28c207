#include "topics.h"
#include "platform/content.h"
#include "platform/services.h"
#include "form5.h"
#include <QJsonObject>

namespace vt::encyclopedia {

void showTopicPage(const QString& title)
{
    Form5& contents = form<Form5>();
    contents.Label7->setCaption(title);
    // The page texts come with the encyclopedia; a page without one shows its title.
    QString text;
    try {
        text = content::paragraphs(content::load(QStringLiteral("topics")).value(title).toObject(), "text");
    } catch (const Failure&) {
    }
    contents.Label9->setCaption(text);
    contents.frame(9)->setVisible(true);
}

void TopicSAgostino() { showTopicPage(QStringLiteral("S. Agostino")); }
void TopicAlbertRadevevo() { showTopicPage(QStringLiteral("Rivadi Dadozevu")); }
void TopicGeorgeSand() { showTopicPage(QStringLiteral("George Sand")); }
void TopicMohandasGandhi() { showTopicPage(QStringLiteral("Mohandas Gandhi")); }
void TopicEuripide() { showTopicPage(QStringLiteral("Euripide")); }
void TopicIsaacNewton() { showTopicPage(QStringLiteral("Isaac Newton")); }
void TopicAristotele() { showTopicPage(QStringLiteral("Aristotele")); }
void TopicZenone() { showTopicPage(QStringLiteral("Zenone")); }
void TopicLeonardoDaVinci() { showTopicPage(QStringLiteral("Leonardo da Vinci")); }
void TopicSFrancesco() { showTopicPage(QStringLiteral("S. Francesco")); }
void TopicBenessereDefinizione() { showTopicPage(QStringLiteral("Benessere (definizione)")); }
void TopicBenessereGlobale() { showTopicPage(QStringLiteral("Benessere globale")); }
void TopicValoriPositivi() { showTopicPage(QStringLiteral("Valori positivi")); }
void TopicCriteriDellOpera() { showTopicPage(QStringLiteral("Criteri dell'opera")); }
void TopicVerita() { showTopicPage(QStringLiteral("Verità")); }
void TopicFiduciaEMetodo() { showTopicPage(QStringLiteral("Fiducia e metodo")); }
void TopicFinalita() { showTopicPage(QStringLiteral("Finalità")); }
void TopicArmoniaEBellezza() { showTopicPage(QStringLiteral("Armonia e bellezza")); }
void TopicPolitica() { showTopicPage(QStringLiteral("Politica")); }
void TopicRespirazione() { showTopicPage(QStringLiteral("Respirazione")); }
void TopicApriImmagini() { showTopicPage(QStringLiteral("Apri (Immagini)")); }
void TopicApriArchivi() { showTopicPage(QStringLiteral("Apri (archivi)")); }
void TopicSalvaCopia() { showTopicPage(QStringLiteral("Salva copia")); }

} // namespace vt::encyclopedia
