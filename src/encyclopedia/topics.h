#pragma once
// Encyclopedia pages: each writes its title (and, where the page has them,
// its text and years) into the contents window and shows the topic pane.
// The contents window must be open already: the callers open it first.
#include <QString>

namespace vt::encyclopedia {

void showTopicPage(const QString& title);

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
