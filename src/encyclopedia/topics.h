#pragma once
// Encyclopedia pages: each writes its title (and, where the page has them,
// its text and years) into the contents window and shows the topic pane.
// The contents window must be open already: the callers open it first.
#include <QString>

namespace vt::encyclopedia {

// The pages the windows open.
enum class Topic {
    SAgostino,
    AlbertRadevevo,
    GeorgeSand,
    MohandasGandhi,
    Euripide,
    IsaacNewton,
    Aristotele,
    Zenone,
    LeonardoDaVinci,
    SFrancesco,
    BenessereDefinizione,
    BenessereGlobale,
    ValoriPositivi,
    CriteriDellOpera,
    Verita,
    FiduciaEMetodo,
    Finalita,
    ArmoniaEBellezza,
    Politica,
    Respirazione,
    ApriImmagini,
    ApriArchivi,
    SalvaCopia,
};
inline constexpr Topic LastTopic = Topic::SalvaCopia;

// The title the contents window shows for the page, and the one its catalogue knows it by.
QString topicTitle(Topic t);
void showTopic(Topic t);

void TopicSAgostino();
void TopicAlbertRadevevo();
void TopicGeorgeSand();
void TopicMohandasGandhi();
void TopicEuripide();
void TopicIsaacNewton();
void TopicAristotele();
void TopicZenone();
void TopicLeonardoDaVinci();
void TopicSFrancesco();
void TopicBenessereDefinizione();
void TopicBenessereGlobale();
void TopicValoriPositivi();
void TopicCriteriDellOpera();
void TopicVerita();
void TopicFiduciaEMetodo();
void TopicFinalita();
void TopicArmoniaEBellezza();
void TopicPolitica();
void TopicRespirazione();
void TopicApriImmagini();
void TopicApriArchivi();
void TopicSalvaCopia();

} // namespace vt::encyclopedia
