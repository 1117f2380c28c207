// The personal phase setting: the day shifts of each cycle while "Salva"
// shows, the save into the card and the discard, and the one end of a
// waiting setting, whose question keeps or drops a shifted one.
#include "app/shared_state.h"
#include "app/grid_edits.h"
#include "bio1_parts.h"
#include "biorhythm/bio1.h"
#include "platform/data.h"
#include "platform/trap.h"
#include "platform/values.h"

namespace vt::biorhythm {

using namespace bio1;

namespace {

QString pair(int setting) { return QStringLiteral("%1").arg(setting, 2, 10, QLatin1Char('0')); }

} // namespace

void Bio1::buildShiftButtons()
{
    // Beside the settings box: a "-" and a "+" for each cycle, shown while a setting waits.
    const char* names[3][2] = {{"PhysicalMinus", "PhysicalPlus"},
                               {"IntellectualMinus", "IntellectualPlus"},
                               {"EmotionalMinus", "EmotionalPlus"}};
    const char* tips[3] = {"Ciclo fisico", "Ciclo intellettivo", "Ciclo emozionale"};
    for (int c = 0; c < 3; ++c)
        for (int s = 0; s < 2; ++s) {
            CommandButton* b =
                make<CommandButton>(QString::fromLatin1(names[c][s]), 240 + c * 1080 + s * 480, 1560, 450, 285, Picture20);
            b->setCaption(s == 0 ? QStringLiteral("-") : QStringLiteral("+"));
            b->setTooltip(QString::fromLatin1(tips[c]) + (s == 0 ? QStringLiteral(": un giorno indietro")
                                                                   : QStringLiteral(": un giorno avanti")));
            b->setVisible(false);
            ShiftButtons[std::size_t(c * 2 + s)] = b;
            b->onClick = [this, c, s] { shiftCycle(c, s == 0 ? -1 : 1); };
        }
}

void Bio1::showShiftButtons(bool on)
{
    ShiftsShown = on;
    for (CommandButton* b : ShiftButtons)
        if (b)
            b->setVisible(on && !(GridUp && underGrid(b)));
}

void Bio1::shiftCycle(int cycle, int by)
{
    if (Label95->caption() != QLatin1String("Salva"))
        return;
    int* setting = cycle == 0 ? &PhysicalSetting : cycle == 1 ? &IntellectualSetting : &EmotionalSetting;
    *setting = std::clamp(*setting + by, 0, 99);
    PhysicalShift = PhysicalSetting - 50;
    IntellectualShift = IntellectualSetting - 50;
    EmotionalShift = EmotionalSetting - 50;
    Label110->setCaption(pair(PhysicalSetting) + pair(IntellectualSetting) + pair(EmotionalSetting));
    // Long enough for the holiday tick to keep it.
    Label79->setCaption(QStringLiteral("Fisico %1 - Intellettivo %2 - Emozionale %3")
                            .arg(PhysicalSetting)
                            .arg(IntellectualSetting)
                            .arg(EmotionalSetting));
    Timer4->setEnabled(true);
    ComputeBiorhythms();
}

bool Bio1::settingWaits() const
{
    // While the save itself runs New, the setting is being stored, not waiting.
    return Label95->caption() == QLatin1String("Salva") && SaveInProgress.isEmpty();
}

bool Bio1::settingShifted() const
{
    return settingWaits() && (PhysicalSetting != 50 || IntellectualSetting != 50 || EmotionalSetting != 50);
}

int Bio1::askKeepSetting()
{
    const QString lb = lineBreak();
    return msgBox(QStringLiteral("Le nuove impostazioni dei bioritmi (Fisico %1 - Intellettivo %2 - Emozionale %3) "
                                 "non sono state salvate.")
                          .arg(PhysicalSetting)
                          .arg(IntellectualSetting)
                          .arg(EmotionalSetting) +
                      lb + lb + QStringLiteral("Vuoi salvarle?") + lb + lb +
                      QStringLiteral("(N.B. Scegliendo No, la nuova fasatura dei cicli sarà annullata)."),
                  35, QStringLiteral("Archivio"));
}

bool Bio1::storeSetting()
{
    Trap failed([] { msgBox(SaveFailed, 48, QStringLiteral("Archivio")); });
    return failed([this] {
        if (!Adodc1 || !Adodc1->isOpen() || Adodc1->eof() || Adodc1->bof())
            throw Failure("no card to store");
        // Only what changed since the card was read: the setting.
        Adodc1->update({{QStringLiteral("Settaggio"), Label110->caption()}});
    });
}

void Bio1::saveSetting()
{
    if (Label95->caption() != QLatin1String("Salva")) {
        exactAge();
        return;
    }
    Label95->setFontSize(8);
    Image15->setVisible(false);
    Image14->setVisible(true);
    SaveInProgress = QStringLiteral("Si");
    storeSetting();
    Trap failed([] { msgBox(SaveFailed, 48, QStringLiteral("Archivio")); });
    failed([this] { newChart(); });
    SaveInProgress.clear();
    showShiftButtons(false);
}

void Bio1::discardSetting()
{
    if (Label95->caption() != QLatin1String("Salva")) {
        newChart();
        return;
    }
    dropShifts();
    newChart();
    showShiftButtons(false);
    Timer4->setEnabled(true);
    ComputeBiorhythms();
    Timer5->setEnabled(true);
    ShowToday();
}

void Bio1::dropShifts()
{
    clearPhaseSetting();
    Label110->setCaption(QStringLiteral("505050"));
}

bool Bio1::endWaitingSetting()
{
    if (!settingWaits())
        return true;
    if (settingShifted()) {
        switch (askKeepSetting()) {
        case Yes:
            // A refused store leaves the setting waiting, as Annulla does.
            if (!storeSetting())
                return false;
            break;
        case No:
            dropShifts();
            break;
        default:
            return false;
        }
    }
    endSettingQuietly();
    return true;
}

bool Bio1::endSettingForDate()
{
    if (!settingWaits())
        return true;
    // New ends the setting (its question on the grid's corrections first) and brings today back.
    newChart();
    return !settingWaits();
}

void Bio1::newFromMenu()
{
    // The menu's New is the discard the waiting warning names: no question.
    // With corrections on the grid New stops at their question, and the setting keeps its shifts.
    if (settingWaits() && !app::gridEditsWait())
        dropShifts();
    newChart();
}

void Bio1::endSettingQuietly()
{
    // The shifts stay as they now stand; the box shows the days lived again.
    Label95->setFontSize(8);
    Label95->setTooltip({});
    restSaveBox();
    const QString title = Label96->caption();
    if (Frame3->visible() && (title == QLatin1String("Data di nascita") || title == QLatin1String("Data bioritmi")))
        DateHelpC = QStringLiteral("0"); // the wizard gives it back when it is left
    else
        Label79->setCaption(QStringLiteral("0"));
    Image15->setVisible(false);
    Image14->setVisible(true);
    showShiftButtons(false);
    Timer4->setEnabled(true);
    ComputeBiorhythms();
}

void Bio1::ToggleFastMode()
{
    app::SharedState& s = app::state();
    Frame3->setVisible(false);
    if (s.KeepGrid.isEmpty()) {
        Picture6->setVisible(false);
        mnuGriglia->setChecked(false);
    }
    showCardPicture(true);
    mnuCorreggi->setChecked(false);
    if (s.FastMode.toText().isEmpty()) {
        mnuVelocizza->setChecked(true);
        s.FastMode = QStringLiteral("Si");
        showCardPicture(false);
        ShowMoonPhaseAndSaint();
        ComputeBiorhythms();
        screen().setMousePointer(0);
        Text10->setForeColor(0x000000);
    } else {
        showCardPicture(true);
        mnuVelocizza->setChecked(false);
        s.FastMode = QString();
        Text10->setForeColor(0x700000);
    }
    ComputeBiorhythms();
    Timer4->setEnabled(true);
    Timer6->setEnabled(true);
}

} // namespace vt::biorhythm
