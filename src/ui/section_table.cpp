#include "section_window.h"
#include "platform/services.h"
#include <map>

namespace vt::ui {

namespace {

std::vector<QString> frames(int first, int last)
{
    std::vector<QString> out;
    for (int n = first; n <= last; ++n)
        out.push_back(QStringLiteral("Image%1").arg(n));
    return out;
}

std::map<QString, SectionTraits> makeTable()
{
    std::map<QString, SectionTraits> m;
    auto add = [&](SectionTraits s) { m[s.window] = std::move(s); };
    const auto prism = frames(50, 59);

    SectionTraits panel;
    panel.window = "Form2";
    panel.frame = "Frame3", panel.title = "Label27", panel.text = "Label28", panel.linkImage = "Image44",
    panel.helpIcon = "Image25";
    panel.prismTimer = "Timer1", panel.prismFrames = prism, panel.prismCounter = &SharedState::PrismFramePanel;
    panel.hoverTimer = "Timer2";
    panel.fitWatch = "Timer30", panel.fitWatchFit = "Timer31", panel.fitWatchInterval = 20;
    panel.sizeGuard = "Timer38", panel.sizeGuardInterval = 20, panel.sizeGuardOn = true;
    panel.editionWait = "Timer29", panel.editionWaitInterval = 1800;
    panel.exitDelay = "Timer36", panel.exitDelayInterval = 500; // no end: the control panel stays
    panel.topFactor = 0.81, panel.fitHeight = 9320;
    panel.maximLabels = {"Label2", "Label3"};
    add(panel);

    SectionTraits intro;
    intro.window = "Form3";
    intro.frame = "Frame4", intro.title = "Label15", intro.text = "Label16", intro.linkImage = "Image43",
    intro.helpIcon = "Image13";
    intro.prismTimer = "Timer1", intro.prismFrames = prism, intro.prismCounter = &SharedState::PrismFrameIntro;
    intro.hoverTimer = "Timer2";
    intro.focusTimer = "Timer3";
    intro.fitWatch = "Timer18", intro.sizeGuard = "Timer17", intro.editionWait = "Timer19";
    intro.exitDelay = "Timer21", intro.exitDelayEnd = "Timer16";
    intro.maximLabels = {"Label3", "Label4", "Label21"};
    add(intro);

    SectionTraits body;
    body.window = "Form4";
    body.frame = "Frame9", body.title = "Label20", body.text = "Label21", body.linkImage = "Image16",
    body.helpIcon = "Image13";
    body.prismTimer = "Timer1", body.prismFrames = prism, body.prismCounter = &SharedState::PrismFrameBody;
    body.hoverTimer = "Timer2";
    body.focusTimer = "Timer3";
    body.fitWatch = "Timer18", body.sizeGuard = "Timer17", body.editionWait = "Timer19";
    body.exitDelay = "Timer20", body.exitDelayEnd = "Timer16";
    body.maximLabels = {"Label6", "Label7"};
    body.leavingForgetsAdvice = true;
    add(body);

    SectionTraits fitness;
    fitness.window = "Form6";
    fitness.frame = "Frame12", fitness.title = "Label34", fitness.text = "Label35", fitness.linkImage = "Image68",
    fitness.helpIcon = "Image33";
    fitness.prismTimer = "Timer4";
    fitness.prismFrames = {"Image76", "Image75", "Image2",  "Image10", "Image74",
                           "Image73", "Image72", "Image71", "Image70", "Image69"};
    fitness.prismCounter = &SharedState::PrismFrameFitness;
    fitness.hoverTimer = "Timer5", fitness.hoverOn = true;
    fitness.focusTimer = "Timer6";
    fitness.fitWatch = "Timer27", fitness.fitWatchInterval = 10;
    fitness.sizeGuard = "Timer29", fitness.editionWait = "Timer28";
    fitness.exitDelay = "Timer16"; // then no end
    fitness.maximLabels = {"Label6", "Label5", "Label28"};
    add(fitness);

    SectionTraits mind;
    mind.window = "Form7";
    mind.frame = "Frame12", mind.title = "Label17", mind.text = "Label18", mind.linkImage = "Image18",
    mind.helpIcon = "Image13";
    mind.prismTimer = "Timer1", mind.prismFrames = prism, mind.prismCounter = &SharedState::PrismFrameMind;
    mind.hoverTimer = "Timer2", mind.hoverOn = true;
    mind.fitWatch = "Timer18", mind.fitWatchInterval = 10;
    mind.sizeGuard = "Timer17", mind.editionWait = "Timer19";
    mind.exitDelay = "Timer20", mind.exitDelayEnd = "Timer16";
    mind.maximLabels = {"Label4", "Label5", "Label10", "Label11"};
    mind.focusTimer = "Timer3";
    mind.leavingForgetsAdvice = true;
    add(mind);

    SectionTraits exercise;
    exercise.window = "Form8";
    exercise.frame = "Frame12", exercise.title = "Label19", exercise.text = "Label20", exercise.linkImage = "Image19",
    exercise.helpIcon = "Image13";
    exercise.prismTimer = "Timer1", exercise.prismFrames = prism,
    exercise.prismCounter = &SharedState::PrismFrameMindExercise;
    exercise.hoverTimer = "Timer16";
    exercise.focusTimer = "Timer7";
    exercise.fitWatch = "Timer18", exercise.fitWatchInterval = 10;
    exercise.sizeGuard = "Timer20", exercise.editionWait = "Timer19";
    exercise.exitDelay = "Timer22", exercise.exitDelayEnd = "Timer21";
    exercise.maximLabels = {"Label4", "Label5", "Label11", "Label1"};
    exercise.leavingForgetsAdvice = true;
    add(exercise);

    SectionTraits soul;
    soul.window = "Form9";
    soul.frame = "Frame9", soul.title = "Label17", soul.text = "Label18", soul.linkImage = "Image24",
    soul.helpIcon = "Image13";
    soul.prismTimer = "Timer1", soul.prismFrames = prism, soul.prismCounter = &SharedState::PrismFrameSoul;
    soul.hoverTimer = "Timer14", soul.hoverOn = true;
    soul.focusTimer = "Timer2";
    soul.fitWatch = "Timer15", soul.fitWatchInterval = 10;
    soul.sizeGuard = "Timer17", soul.editionWait = "Timer16";
    soul.exitDelay = "Timer21", soul.exitDelayEnd = "Timer18";
    soul.maximLabels = {"Label4", "Label5", "Label9", "Label13"};
    add(soul);

    SectionTraits empower;
    empower.window = "Form10";
    empower.frame = "Frame5", empower.title = "Label39", empower.text = "Label40", empower.linkImage = "Image23",
    empower.helpIcon = "Image14";
    empower.prismTimer = "Timer1", empower.prismFrames = prism,
    empower.prismCounter = &SharedState::PrismFrameSoulEmpowerment;
    empower.hoverTimer = "Timer15", empower.hoverOn = true;
    empower.focusTimer = "Timer5";
    empower.fitWatch = "Timer24", empower.fitWatchInterval = 10;
    empower.sizeGuard = "Timer27", empower.editionWait = "Timer25";
    empower.exitDelay = "Timer28", empower.exitDelayEnd = "Timer26";
    empower.fitHeight = 8850;
    empower.maximLabels = {"Label4", "Label5", "Label33", "Label36"};
    add(empower);

    SectionTraits archive;
    archive.window = "Form11";
    archive.frame = "Frame4", archive.title = "Label33", archive.text = "Label34", archive.helpIcon = "Image22";
    archive.prismTimer = "Timer1", archive.prismFrames = prism, archive.prismCounter = &SharedState::PrismFrameArchive;
    archive.hoverTimer = "Timer12";
    archive.fitWatch = "Timer16";
    archive.sizeGuard = "Timer19", archive.sizeGuardOn = true;
    archive.editionWait = "Timer17";
    archive.exitDelay = "Timer22", archive.exitDelayEnd = "Timer18";
    archive.topFactor = 0.795;
    add(archive);

    SectionTraits texts;
    texts.window = "Form14";
    texts.frame = "Frame3", texts.title = "Label9", texts.text = "Label8", texts.linkImage = "Image18",
    texts.helpIcon = "Image25";
    texts.prismTimer = "Timer8", texts.prismFrames = prism, texts.prismCounter = &SharedState::PrismFrameDiscTexts;
    texts.hoverTimer = "Timer6";
    texts.fitWatch = "Timer10";
    texts.sizeGuard = "Timer13", texts.editionWait = "Timer11";
    texts.exitDelay = "Timer9", texts.exitDelayEnd = "Timer12";
    texts.topFactor = 0.804;
    add(texts);

    SectionTraits disc;
    disc.window = "Form15";
    disc.frame = "Frame3", disc.title = "Label6", disc.text = "Label8", disc.linkImage = "Image39",
    disc.helpIcon = "Image25";
    disc.prismTimer = "Timer1", disc.prismFrames = prism, disc.prismCounter = &SharedState::PrismFrameDisc;
    disc.hoverTimer = "Timer2";
    disc.focusTimer = "Timer6", disc.focusInterval = 1000;
    disc.fitWatch = "Timer20";
    disc.sizeGuard = "Timer22", disc.editionWait = "Timer21";
    // No exit delay: the chain ends with the edition wait.
    disc.maximLabels = {"Label2", "Label10", "Label9", "Label19"};
    add(disc);
    return m;
}

const std::map<QString, SectionTraits>& table()
{
    static const std::map<QString, SectionTraits> s = makeTable();
    return s;
}

} // namespace

const SectionTraits& sectionTraits(const QString& window)
{
    auto it = table().find(window);
    if (it == table().end())
        throw Failure(("no section window " + window).toStdString());
    return it->second;
}

std::vector<QString> sectionWindows()
{
    std::vector<QString> out;
    for (auto& [name, s] : table())
        out.push_back(name);
    return out;
}

} // namespace vt::ui
