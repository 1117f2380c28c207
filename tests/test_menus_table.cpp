// Every window's menu bar as the user sees it: each menu and item in order,
// with its name, its caption to the blank, its shortcut as the menu shows it,
// the separators and the submenus, and the ticks and greyed items a window
// opens with. Then every menu is opened by hand and every entry shown in it
// must have its place there, and no shortcut is given to two items at once.
#include "app/shared_state.h"
#include "kit.h"
#include "platform/menu.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QThread>
#include <QtTest/QTest>
#include <map>

using namespace vt;
using namespace vt::test;

namespace {

// One row a line: two blanks of indent for each level, then
// name|caption|shortcut, and after a fourth bar "v" for a tick, "g" for a
// greyed item. "-" is a separator; an empty name is one the window's
// description does not give, a caption "*" one it leaves open. Where the
// description lists a window's menus without their separators, `separators`
// is false and they are not compared. `before` sets the run up as the
// window's design shows it (the state its load reads).
struct Bar {
    // The name by which the test asks for the window, also printed as the trace of a failure. It
    // is read as Latin-1, unlike the rows, which are UTF-8.
    const char* window;
    // When false, the separators are taken out of both the table's rows and the window's before
    // the two are paired by index.
    bool separators;
    // The rows run depth first, a submenu's entries right after the entry that opens it. In "
    // mnuCaratm|Caratt&eri medi||v" the four blanks mean the second level below the bar, the empty
    // third part means no shortcut, and the last part a tick. A caption must not contain a bar,
    // since the rows are split on it.
    std::vector<const char*> rows;
    // A plain function pointer, so a lambda given here can capture nothing and works only on the
    // state it is handed. Null, the default, means that the window needs no preparation.
    void (*before)(app::SharedState&) = nullptr;
};

// Each entry is checked on its own, so the order of the windows matters only for the order of the
// run. A new window needs just one more entry here, with a `before` if its opening state depends
// on the shared state.
const Bar bars[] = {
    {"Form2", true, {
        "mnuFile|&File|",
        "  mnuNew|&Nuovo|Ctrl+N",
        "  -",
        "  mnuApri|&Apri|",
        "  mnuSalva|&Salva|",
        "  -",
        "  MnuPrint|Sta&mpa|Ctrl+P",
        "  -",
        "  mnuChiudi|C&hiudi|Shift+Del",
        "  -",
        "  mnuExit|&Esci|Ctrl+Q",
        "mnuVai|&Vai a..|",
        "  mnuTabella|Al p&unto fondamentale|Ctrl+B",
        "  mnuIni|Intro&duzione|Ctrl+U",
        "  -",
        "  mnuCorpo|&Corpo|Ctrl+R",
        "  mnuFit|&Fitness|Ctrl+J",
        "  -",
        "  mnuMente|&Mente|Ctrl+M",
        "  mnuEse|E&sercizio|Ctrl+E",
        "  -",
        "  mnuAnima|&Anima|Ctrl+A",
        "  mnuPot|Poten&ziamento|Ctrl+O",
        "mnuOp|&Opzioni|",
        "  mnuPlay|M&usica|",
        "    mnuRelax|Rela&x|Ctrl+H",
        "    MnuOrient|Or&ient|Ctrl+K",
        "    mnuVita|&Tranquillità|Ctrl+W",
        "  mnuStop|Sto&p|Ctrl+S",
        "  -",
        "  MnuMax|Mass&ime||v",
        "  -",
        "  mnuAnimazioni|&Animazioni||v",
        "  mnuIcona|Animazione icona &Benessere||v",
        "  mnuVelo|&Velocizza|",
        "  -",
        "  mnuSfondo|S&fondo|",
        "  -",
        "  MnuRiduci|&Riduci la risoluzione|Ctrl+Ins",
        "  MnuDividi|Dividi lo schermo in &4 parti|Shift+Ins",
        "  mnuEnglish|V&ersione in lingua inglese|",
        "  -",
        "  -",
        "  mnuCarica|Carica l'Archivio &Dati|",
        "  mnuSavear|&Salva l'Archivio Dati|",
        "  -",
        "  mnuCerca|&Cerca un nome o cognome|",
        "  MnuCorreggi|Correggi i da&ti sulla griglia|F11",
        "  mnuSeleziona|Elimina la sc&heda corrente|",
        "  -",
        "  mnuGriglia|&Griglia|F12",
        "  mnuTipo|Tip&o Griglia|",
        "    mnuGriglia1|Griglia &1|",
        "    mnuGriglia2|Griglia &dati          F11|",
        "    -",
        "    mnuCaratp|C&aratteri piccoli|",
        "    mnuCaratm|Caratt&eri medi||v",
        "    mnuCaratg|Caratteri gra&ndi|",
        "    -",
        "    mnuLinee|&Linee griglia||v",
        "  mnuScheda|Vai alla sc&heda|Ctrl+F12",
        "mnuArchivio|&Archivio|",
        "  mnuAgenda|&Agenda|Ctrl+G",
        "  -",
        "  mnuLibri|&Libri|Ctrl+L",
        "  -",
        "  mnuDischi|&Dischi|Ctrl+D",
        "  -",
        "  mnuVideo|&Video|Ctrl+Y",
        "mnuDisco|&Disco|",
        "  mnuCopertina|&Rodado d ezadidada|Ctrl+F",
        "  -",
        "  mnutesti|&Testi|Ctrl+T",
        "mnuHelp|&Help|",
        "  MnuF1|? - &Guida       F1|",
        "  -",
        "  mnuContenuti|C&ontenuti|F2",
        "  -",
        "  mnuInizc|&Inizio|F3",
        "  -",
        "  mnuComandi|&Comandi|F4",
        "  mnuObiettivi|&Finalità|F5",
        "  mnuSignificato|Si&gnificato|F6",
        "  mnuPremessa|&Premessa|F7",
        "  mnuBenessere|&Benessere|F8",
        "  mnuPassività|Pa&ssività|F9",
    }},
    {"Form3", true, {
        "mnuFile|&File|",
        "  mnuNew|&Nuovo|Ctrl+N",
        "  -",
        "  mnuApri|&Apri|",
        "  mnuSalva|&Salva|",
        "  -",
        "  MnuPrint|Sta&mpa|Ctrl+P",
        "  -",
        "  mnuChiudi|&Chiudi|Shift+Del",
        "  -",
        "  mnuExit|&Esci|Ctrl+Q",
        "mnuVai|&Vai a..|",
        "  mnuIni|&Inizio|Ctrl+I",
        "  mnuTabella|Al p&unto fondamentale|Ctrl+B",
        "  -",
        "  mnuCorpo|&Corpo|Ctrl+R",
        "  mnuFit|&Fitness|Ctrl+J",
        "  -",
        "  mnuMente|&Mente|Ctrl+M",
        "  mnuEse|E&sercizio|Ctrl+E",
        "  -",
        "  MnuAnima|&Anima|Ctrl+A",
        "  mnuPot|Poten&ziamento|Ctrl+O",
        "mnuOpz|&Opzioni|",
        "  mnuPlay|M&usica|",
        "    mnuRelax|Rela&x|Ctrl+H",
        "    mnuOrient|Or&ient|Ctrl+K",
        "    mnuVita|&Tranquillità|Ctrl+W",
        "  mnuStop|Sto&p|Ctrl+S",
        "  -",
        "  MnuMax|Mass&ime||v",
        "  -",
        "  MnuAnimazioni|&Animazioni||v",
        "  -",
        "  mnuSfondo|S&fondo||v",
        "mnuArchivio|&Archivio|",
        "  mnuAgenda|&Agenda|Ctrl+G",
        "  -",
        "  mnuLibri|&Libri|Ctrl+L",
        "  -",
        "  mnuDischi|&Dischi|Ctrl+D",
        "  -",
        "  mnuVideo|&Video|Ctrl+Y",
        "mnuDisco|&Disco|",
        "  mnuCopertina|&Rodado d ezadidada|Ctrl+F",
        "  -",
        "  mnuTesti|&Testi|Ctrl+T",
        "mnuHelp|&Help|",
        "  MnuF1|? - &Guida      F1|",
        "  -",
        "  mnuCont|C&ontenuti|F2",
        "  -",
        "  mnuIntrod|&Introduzione|F3",
        "  -",
        "  mnuSignificato|&Obiettivi|F4",
        "  mnuMetodo|&Metodo|F5",
        "  mnuGiust|Gi&ustizia|F6",
        "  mnuIngiust|&Ingiustizia|F7",
        "  mnuBisogniv|&Bisogni veri|F8",
        "  mnuBisognif|Bi&sogni falsi|F9",
    }},
    {"Form4", true, {
        "mnuFile|&File|",
        "  mnuNew|&Nuovo|Ctrl+N",
        "  -",
        "  mnuApri|&Apri|",
        "  mnuSalva|&Salva|",
        "  -",
        "  MnuPrint|Sta&mpa|Ctrl+P",
        "  -",
        "  mnuChiudi|C&hiudi|Shift+Del",
        "  -",
        "  mnuExit|&Esci|Ctrl+Q",
        "mnuVai|&Vai a..|",
        "  mnuIni|&Inizio|Ctrl+I",
        "  mnuIntro|Intro&duzione|Ctrl+U",
        "  -",
        "  mnuTabella|Ta&bella dati|Ctrl+B",
        "  mnuFit|&Fitness|Ctrl+J",
        "  -",
        "  mnuMente|&Mente|Ctrl+M",
        "  mnuEse|E&sercizio|Ctrl+E",
        "  -",
        "  mnuAnima|&Anima|Ctrl+A",
        "  mnuPot|Poten&ziamento|Ctrl+O",
        "mnuOpz|&Opzioni|",
        "  mnuPlay|M&usica|",
        "    mnuRelax|Rela&x|Ctrl+H",
        "    mnuOrient|Or&ient|Ctrl+K",
        "    mnuVita|&Tranquillità|Ctrl+W",
        "  mnuStop|Sto&p|Ctrl+S",
        "  -",
        "  mnuMax|Mass&ime||v",
        "  -",
        "  mnuAnimazioni|&Animazioni||v",
        "  mnuVelo|&Velocizza|",
        "  -",
        "  mnuSfondo|S&fondo||v",
        "mnuArchivio|&Archivio|",
        "  mnuAgenda|&Agenda|Ctrl+G",
        "  -",
        "  mnuLibri|&Libri|Ctrl+L",
        "  -",
        "  mnuDischi|&Dischi|Ctrl+D",
        "  -",
        "  mnuVideo|&Video|Ctrl+Y",
        "mnuDisco|&Disco|",
        "  mnuCopertina|&Rodado d ezadidada|Ctrl+F",
        "  -",
        "  mnuTesti|&Testi|Ctrl+T",
        "mnuHelp|&Help|",
        "  MnuF1|? - &Guida      F1|",
        "  -",
        "  mnuContenuti|C&ontenuti|F2",
        "  -",
        "  mnuCorpoc|&Corpo|F3",
        "  -",
        "  mnuAli|A&limentazione|F4",
        "  MnuCal|Calori&e|F5",
        "  mnuValo|&Valori nutritivi|F6",
        "  mnuVit|Vita&mine e minerali|F7",
        "  MnuMeta|Meta&bolismo|F8",
        "  mnuCole|Cole&sterolo ed antiossidanti|F9",
    }},
    {"Form5", true, {
        "mnuFile|&File|",
        "  mnuNuovo|&Indice|Ctrl+N",
        "  -",
        "  mnuPrint|Sta&mpa|Ctrl+P",
        "  mnuCanc|C&hiudi|Shift+Del",
        "  -",
        "  mnuEsci|&Esci|Ctrl+Q",
        "mnuOpzioni|&Opzioni|",
        "  mnuCerca|&Cerca|F2",
        "  mnuAvanzata|Ricerca &dati|Ctrl+F",
        "  -",
        "  mnuDisinstalla|&Installa|F9",
        "mnuTranqui|&Programma|",
        "  mnuPresen|&Presentazione|F12|v",
        "  MnuInglese|&Versione in Inglese|",
        "  mnuRipara|&Giornale (non in linea)|",
        "  -",
        "  mnuWeb|&Sito Internet|Ctrl+Ins",
        "  mnuMail|&E-mail|",
        "mnuInfo|&?|",
        "  MnuF1|&Help (guida breve online)     F1|",
        "  -",
        "  mnuGuida|&Uso della guida|Ctrl+F1",
        "  -",
        "  mnuDefin|&Definizione|F3",
        "  mnuPremessa|&Premessa|F4",
        "  mnuSpiegaz|Spiega&zioni|F5",
        "  mnuImmagini|&Immagini|F6",
        "  mnuMusica|&Musica|F7",
        "  mnuLibro|&Libro|F8",
        "  mnuCalzatura|La &Calzatura..|Ctrl+L",
        "  -",
        "  mnuVersa|&Versione|F11",
    }, [](app::SharedState& s) { s.TourParked = true; }},
    {"Form6", true, {
        "|&File|",
        "  mnuNew|&Nuovo|Ctrl+N",
        "  -",
        "  mnuApri|&Apri|",
        "  mnuSalva|&Salva|",
        "  -",
        "  MnuPrint|Sta&mpa|Ctrl+P",
        "  -",
        "  mnuChiudi|C&hiudi|Shift+Del",
        "  -",
        "  mnuExit|&Esci|Ctrl+Q",
        "|&Vai a..|",
        "  mnuIni|&Inizio|Ctrl+I",
        "  mnuIntro|Intro&duzione|Ctrl+U",
        "  -",
        "  mnuCorpo|&Corpo|Ctrl+R",
        "  mnuTabella|Ta&bella dati|Ctrl+B",
        "  -",
        "  mnuMente|&Mente|Ctrl+M",
        "  mnuEse|E&sercizio|Ctrl+E",
        "  -",
        "  mnuAnima|&Anima|Ctrl+A",
        "  mnuPot|Poten&ziamento|Ctrl+O",
        "|&Opzioni|",
        "  mnuPlay|M&usica|",
        "    mnuRelax|Rela&x|Ctrl+H",
        "    mnuOrient|Or&ient|Ctrl+K",
        "    mnuVita|&Tranquillità|Ctrl+W",
        "  mnuStop|Sto&p|Ctrl+S",
        "  -",
        "  mnuMax|Mass&ime||v",
        "  -",
        "  mnuAnimazioni|&Animazioni||v",
        "  -",
        "  mnuSfondo|S&fondo||v",
        "|&Archivio|",
        "  mnuAgenda|&Agenda|Ctrl+G",
        "  -",
        "  mnuLibri|&Libri|Ctrl+L",
        "  -",
        "  mnuDischi|&Dischi|Ctrl+D",
        "  -",
        "  mnuVideo|&Video|Ctrl+J",
        "|&Disco|",
        "  mnuCopertina|&Rodado d ezadidada|Ctrl+F",
        "  -",
        "  mnuTesti|&Testi|Ctrl+T",
        "|&Help|",
        "  MnuF1|? - &Guida      F1|",
        "  -",
        "  mnuCont|C&ontenuti|F2",
        "  -",
        "  mnuFitnessc|&Corpo e fitness|F3",
        "  -",
        "  mnuBody|&Potenziamento|F4",
        "  mnuAlle|A&llenamento|F5",
        "  mnuFit|Fitne&ss|F6",
        "  mnuModi|Modi di ese&rcizio|F7",
        "  mnuDisp|&Dispendio energetico|F8",
        "  mnuAtt|&Attività adatta|F9",
    }},
    {"Form7", true, {
        "mnuFile|&File|",
        "  mnuNew|&Nuovo|Ctrl+N",
        "  -",
        "  mnuApri|&Apri|",
        "  mnuSalva|&Salva|",
        "  -",
        "  MnuPrint|Sta&mpa|Ctrl+P",
        "  -",
        "  mnuChiudi|C&hiudi|Shift+Del",
        "  -",
        "  mnuExit|&Esci|Ctrl+Q",
        "mnuVai|&Vai a..|",
        "  mnuIni|&Inizio|Ctrl+I",
        "  mnuIntro|Intro&duzione|Ctrl+U",
        "  -",
        "  mnuCorpo|&Corpo|Ctrl+R",
        "  mnuFit|&Fitness|Ctrl+J",
        "  -",
        "  mnuTabella|Ta&bella dati|Ctrl+B",
        "  mnuMente|Mente E&sercizio|Ctrl+E",
        "  -",
        "  mnuAnima|&Anima|Ctrl+A",
        "  mnuPot|Poten&ziamento|Ctrl+O",
        "mnuOpz|&Opzioni|",
        "  mnuPlay|M&usica|",
        "    mnuRelax|Rela&x|Ctrl+H",
        "    mnuOrient|Or&ient|Ctrl+K",
        "    mnuVita|&Tranquillità|Ctrl+W",
        "  mnuStop|Sto&p|Ctrl+S",
        "  -",
        "  mnuMax|Mass&ime||v",
        "  -",
        "  mnuAnimazioni|&Animazioni||v",
        "  -",
        "  mnuSfondo|S&fondo||v",
        "mnuArchivio|&Archivio|",
        "  mnuAgenda|&Agenda|Ctrl+G",
        "  -",
        "  mnuLibri|&Libri|Ctrl+L",
        "  -",
        "  mnuDischi|&Dischi|Ctrl+D",
        "  -",
        "  mnuVideo|&Video|Ctrl+Y",
        "mnuDisco|&Disco|",
        "  mnuCopertina|&Rodado d ezadidada|Ctrl+F",
        "  -",
        "  mnuTesti|&Testi|Ctrl+T",
        "mnuHelp|&Help|",
        "  MnuF1|? - &Guida      F1|",
        "  -",
        "  mnuContenuti|C&ontenuti|F2",
        "  -",
        "  mnuMentec|&Mente|F3",
        "  -",
        "  mnuStress|Str&ess|F4",
        "  mnuCervello|Cerve&llo|F5",
        "  mnuGenio|Geni&alità|F6",
        "  mnuConcentra|Concent&razione|F7",
        "  mnuPregiudizi|&Pregiudizi|F8",
        "  mnuCapacità|&Creatività e capacità|F9",
    }},
    {"Form8", true, {
        "mnuFile|&File|",
        "  mnuNew|&Nuovo|Ctrl+N",
        "  -",
        "  mnuApri|&Apri|",
        "  mnuSalva|&Salva|",
        "  -",
        "  MnuPrint|Sta&mpa|Ctrl+P",
        "  -",
        "  mnuChiudi|C&hiudi|Shift+Del",
        "  -",
        "  mnuExit|&Esci|Ctrl+Q",
        "mnuVai|&Vai a..|",
        "  mnuIni|&Inizio|Ctrl+I",
        "  mnuIntro|Intro&duzione|Ctrl+U",
        "  -",
        "  mnuCorpo|&Corpo|Ctrl+R",
        "  mnuFit|&Fitness|Ctrl+J",
        "  -",
        "  mnuMente|&Mente|Ctrl+M",
        "  mnuTabella|Ta&bella dati|Ctrl+B",
        "  -",
        "  mnuAnima|&Anima|Ctrl+A",
        "  mnuPot|Poten&ziamento|Ctrl+O",
        "mnuOpz|&Opzioni|",
        "  mnuPlay|M&usica|",
        "    mnuRelax|Rela&x|Ctrl+H",
        "    mnuOrient|Or&ient|Ctrl+K",
        "    mnuVita|&Tranquillità|Ctrl+W",
        "  mnuStop|Sto&p|Ctrl+S",
        "  -",
        "  mnuMax|Mass&ime||v",
        "  -",
        "  mnuAnimazioni|&Animazioni||v",
        "  -",
        "  mnuSfondo|S&fondo||v",
        "mnuArchivio|&Archivio|",
        "  mnuAgenda|&Agenda|Ctrl+G",
        "  -",
        "  mnuLibri|&Libri|Ctrl+L",
        "  -",
        "  mnuDischi|&Dischi|Ctrl+D",
        "  -",
        "  mnuVideo|&Video|Ctrl+Y",
        "mnuDisco|&Disco|",
        "  mnuCopertina|&Rodado d ezadidada|Ctrl+F",
        "  -",
        "  mnuTesti|&Testi|Ctrl+T",
        "mnuHelp|&Help|",
        "  MnuF1|? - &Guida      F1|",
        "  -",
        "  mnuCont|C&ontenuti|F2",
        "  -",
        "  mnuMentes|&Mente (esercizio)|F3",
        "  -",
        "  mnuMemo|M&emoria|F4",
        "  mnuRicordi|&Ricordi|F5",
        "  mnuNumeri|&Numeri|F6",
        "  mnuLingue|&Linguaggi|F7",
        "  mnuAlimenti|&Alimenti|F8",
        "  mnuMalattie|&Malattie|F9",
    }},
    {"Form9", false, {
        "mnuFile|&File|",
        "  mnuNew|&Nuovo|Ctrl+N",
        "  mnuApri|&Apri|",
        "  mnuSalva|&Salva|",
        "  MnuPrint|Sta&mpa|Ctrl+P",
        "  mnuChiudi|C&hiudi|Shift+Del",
        "  mnuExit|&Esci|Ctrl+Q",
        "mnuVai|&Vai a..|",
        "  mnuIni|&Inizio|Ctrl+I",
        "  mnuIntro|Intro&duzione|Ctrl+U",
        "  mnuCorpo|&Corpo|Ctrl+R",
        "  mnuFit|&Fitness|Ctrl+J",
        "  mnuMente|&Mente|Ctrl+M",
        "  mnuEse|E&sercizio|Ctrl+E",
        "  mnuTabella|Ta&bella dati|Ctrl+B",
        "  mnuAnima|Anima Poten&ziamento|Ctrl+A",
        "  mnuRegressione|&Esercizio di dinamica mentale|F11",
        "mnuOpz|&Opzioni|",
        "  mnuPlay|M&usica|",
        "    mnuRelax|Rela&x|Ctrl+H",
        "    mnuOrient|Or&ient|Ctrl+K",
        "    mnuVita|&Tranquillità|Ctrl+W",
        "  mnuStop|Sto&p|Ctrl+S",
        "  mnuMax|Mass&ime||v",
        "  mnuAnimazioni|&Animazioni||v",
        "  mnuSfondo|S&fondo||v",
        "mnuArchivio|&Archivio|",
        "  mnuAgenda|&Agenda|Ctrl+G",
        "  mnuLibri|&Libri|Ctrl+L",
        "  mnuDischi|&Dischi|Ctrl+D",
        "  mnuVideo|&Video|Ctrl+Y",
        "mnuDisco|&Disco|",
        "  mnuCopertina|&Rodado d ezadidada|Ctrl+F",
        "  mnuTesti|&Testi|Ctrl+T",
        "mnuHelp|&Help|",
        "  MnuF1|? - &Guida      F1|",
        "  mnuCont|C&ontenuti|F2",
        "  mnuAnimac|&Anima|F3",
        "  mnuSpir|S&pirito o anima|F4",
        "  mnuSilenzio|Silen&zio e preghiera|F5",
        "  mnuSuoni|&Suoni e musica|F6",
        "  mnuImmagini|&Immagini e pace|F7",
        "  mnuGiovin|Giovi&nezza|F8",
        "  mnuMissione|Scopo della &vita|F9",
    }},
    {"Form10", false, {
        "mnuFile|&File|",
        "  mnuNew|&Nuovo|Ctrl+N",
        "  mnuApri|&Apri|",
        "  mnuSalva|&Salva|",
        "  MnuPrint|Stampa l'archivio &dati|Ctrl+P",
        "  mnuStgri|Sta&mpa la scheda o la griglia|",
        "  mnuChiudi|C&hiudi|Shift+Del",
        "  mnuExit|&Esci|Ctrl+Q",
        "mnuVai|&Vai a..|",
        "  mnuIni|&Inizio|Ctrl+I",
        "  mnuIntro|Intro&duzione|Ctrl+U",
        "  mnuCorpo|&Corpo|Ctrl+R",
        "  mnuFit|&Fitness|Ctrl+J",
        "  mnuMente|&Mente|Ctrl+M",
        "  mnuEse|E&sercizio|Ctrl+E",
        "  mnuAnima|&Anima|Ctrl+A",
        "  mnuTabella|Ta&bella dati|Ctrl+B",
        "mnuOpz|&Opzioni|",
        "  mnuPlay|M&usica|",
        "    mnuRelax|Rela&x|Ctrl+H",
        "    mnuOrient|Or&ient|Ctrl+K",
        "    mnuVita|&Tranquillità|Ctrl+W",
        "  mnuStop|Sto&p|Ctrl+S",
        "  mnumax|Mass&ime||v",
        "  mnuAnimazioni|&Animazioni||v",
        "  mnuSfondo|S&fondo||v",
        "  mnuRinnova|&Rinnova l'archivio Dati|",
        "  mnuElimina|&Elimina la scheda|",
        "  MnuCerca|&Cerca un nome o cognome|",
        "  mnuCorreggi|Correggi i &dati sulla griglia|F11",
        "  mnuSeleziona|Sele&ziona la scheda corrente|",
        "  KeepPanelPhoto|*|",
        "  mnuGriglia|&Griglia|F12",
        "  mnuTipg|Tip&o Griglia|",
        "    mnuGriglia1|Griglia &1|",
        "    mnuGriglia2|Griglia &dati          F11|",
        "    mnuCaratp|C&aratteri piccoli|",
        "    mnuCaratm|Caratt&eri medi||v",
        "    mnuCaratg|Caratteri gra&ndi|",
        "    mnuLinee|&Linee griglia||v",
        "  mnuTipo|&Vai alla scheda|Ctrl+F12",
        "mnuArchivio|&Archivio|",
        "  mnuAgenda|&Agenda|Ctrl+G",
        "  mnuLibri|&Libri|Ctrl+L",
        "  mnuDischi|&Dischi|Ctrl+D",
        "  mnuVideo|&Video|Ctrl+Y",
        "mnuDisco|&Disco|",
        "  mnuCopertina|&Musica e filosofia|Ctrl+F",
        "  mnuTesti|&Testi|Ctrl+T",
        "mnuHelp|&Help|",
        "  MnuF1|? - &Guida      F1|",
        "  mnuContenuti|C&ontenuti|F2",
        "  mnuAnimapot|&Anima (potenziamento)|F3",
        "  mnuMeditaz|&Meditazione|F4",
        "  mnuFelicità|&Umorismo e Felicità|F5",
        "  mnuLibertà|&Libertà e verità|F6",
        "  mnuPace|&Pace ed armonia|F7",
        "  mnuFortuna|&Fortuna|F8",
        "  mnuDestino|&Destino|F9",
        "  mnuVirtù|&Virtù e Bene|Ctrl+F1",
        "  mnuRiposo|&Considerazioni sull'equilibrio|Ctrl+F2",
        "  mnuAnimaesi|Prove sull'&esistenza dell'anima|Ctrl+F3",
        "  MnuVangelo|Vangelo di &S.Giovanni|Ctrl+F4",
        "  mnuPlatone|Platone - Apolog&ia di Socrate|Ctrl+F5",
        "  mnuFinale|Fi&nale|Ctrl+F6",
        "  mnuAutore|L'auto&re|Ctrl+F7",
    }},
    {"Bio1", true, {
        "mnuFile|&File|",
        "  mnuNuovo|&Nuovo|Ctrl+N",
        "  mnuPrint|Sta&mpa|Ctrl+P",
        "  -",
        "  mnuTrch|&Chiudi|Shift+Del",
        "  -",
        "  mnuEsci|&Esci|Ctrl+Q",
        "mnuOpzioni|&Opzioni|",
        "  mnuFisico|Ciclo &Fisico|Ctrl+F|v",
        "  mnuIntellettivo|Ciclo &Intellettivo|Ctrl+I|v",
        "  mnuEmozionale|Ciclo &Emozionale|Ctrl+E|v",
        "  mnuVista|Vist&a complessiva|Ctrl+T|v",
        "  -",
        "  mnuSettaggio|I&mpostazioni|Ctrl+Ins",
        "  mnuCorreggi|&Correggi i dati sulla griglia|F12",
        "  mnuGriglia|&Griglia|Ctrl+G",
        "  -",
        "  mnuNumero|&Vai alla scheda numero|Ctrl+A",
        "  MnuImmagine|&Immagine|Ctrl+M",
        "  mnuSfondo|&Sfondo|Ctrl+S|v",
        "  mnuData|&Data bioritmi|Ctrl+D",
        "  mnuEtà|E&tà completa|",
        "  mnuLuna|Fasi &lunari|",
        "  mnuSanti|Cerca un S&anto|",
        "  |*|Ctrl+B",
        "mnuHelp|&Help|",
        "  mnuProgramma|&Programma|F2",
        "  mnuTeoria|&Bioritmi|F3",
        "  mnuSpiegazioni|&Notizie storiche|F4",
        "  -",
        "  mnuFunzione|&Teoria dei bioritmi|F5",
        "  mnuScienza|&Validità scientifica|F6",
        "  mnuRitmi|&Altri ritmi|F7",
        "  -",
        "  mnuAnalogie|Analogie &matematiche|F8",
        "  mnuCuriosità|&Curiosità|F9",
        "  mnuTracciato|&Lettura del tracciato|F11",
        "mnuHs|&?|",
        "  MnuF1|&Guida (Vitalora - comandi)        F1|",
        "  -",
        "  mnuVersione|&Versione - Sito Internet|",
        "  |*|",
        "  |*|",
    }},
    {"News1", true, {
        "mnuFile|&File|",
        "  mnuNuovo|&Nuovo|Ctrl+N",
        "  mnuApri|&Apri|",
        "  mnuSalva|&Salva|",
        "  mnuStampa|Sta&mpa|Ctrl+P",
        "  MnuStamparticolo|Stampa l'a&rticolo|",
        "  mnuStord|Stam&pa per ordine|",
        "  Stgri|&Chiudi|Shift+Del",
        "  -",
        "  mnuEsci|&Esci|Ctrl+Q",
        "mnuVai|&Vai a..|",
        "  mnuInizio|&Sito tervaldo|Ctrl+A",
        "  mnuCorpo|&Giornale in linea|Ctrl+G",
        "  -",
        "  mnuFitness|&Consultare gli articoli|Ctrl+T",
        "  mnuMente|&Inserire un articolo|Ctrl+I",
        "  mnuEser|Informa&zioni in linea|Ctrl+E",
        "mnuOpzioni|&Opzioni|",
        "  mnuRinnova|&Rinnova|",
        "  -",
        "  mnuSegno|S&egno|Shift+Ins",
        "  mnuVaisegno|Vai al &segno|Ctrl+F1",
        "  mnuComandi|&Comandi|",
        "    mnuSql|Query &SQL|",
        "    mnuCerca|C&erca|F11",
        "    mnuOrdina|&Ordina|",
        "    mnuTotale|C&ategoria|Ctrl+M",
        "  mnuRinumera|Rinu&mera|",
        "  mnuVainum|Vai al &numero|Ctrl+F12",
        "  mnuAnimazioni|&Animazioni||v",
        "  mnuSfondo|S&fondo||v",
        "  mnuFinestra|&Zoom finestra articolo|Ctrl+F",
        "  -",
        "  mnuChiudi|&Versione piccola|Ctrl+R",
        "mnuArchivio|&Archivio|",
        "  mnuImmagini|&Immagini||v",
        "  mnuTipgri|Tip&o griglia|",
        "    mnuGri1|Griglia &1          (Ctrl+B)|",
        "    mnuGri2|Griglia &2|Ctrl+Ins",
        "    mnuGri3|Griglia &3|F12",
        "    -",
        "    mnuCaratpic|C&aratteri piccoli||v",
        "    mnuCaratMed|Caratt&eri medi|",
        "    mnuCaratGra|Caratteri gra&ndi|",
        "    mnuLinee|&Linee Griglia||v",
        "  mnuGriglia|&Griglia|Ctrl+B",
        "  -",
        "  mnuElenco|&Elenco testi ultimi articoli|",
        "mnuDisco|&Musica|",
        "  mnuRelax|Rela&x|Ctrl+K",
        "  MnuOryent|Or&ient|Ctrl+H",
        "  mnuTranquil|&Tranquillità|Ctrl+W",
        "mnuHelp|&Help|",
        "  MnuF1|? - &Guida      F1|",
        "  -",
        "  mnuContenuti|&Giornale tervaldo|F2",
        "  mnuComdarchiv|Comand&i archivio|F3",
        "  mnuAggscheda|&Aggiungi un articolo|F4",
        "  mnuGestdat|Ge&stione dati|F5",
        "  mnuUtilità|&Utilità|F6",
        "  mnuModst|&Modi di stampa|F7",
        "  mnuCalcoli|&Immagini giornale|F8",
        "  -",
        "  mnuFunzarc|&Versione del programma|F9",
    }},
    {"Form14", true, {
        "|&File|",
        "  mnuNuovo|&Nuovo|Ctrl+N",
        "  -",
        "  mnuStampa|Sta&mpa|Ctrl+P",
        "  -",
        "  mnuChiudi|&Chiudi|Shift+Del",
        "  -",
        "  mnuEsci|&Esci|Ctrl+Q",
        "|&Vai a..|",
        "  mnuInizio|&Inizio|Ctrl+I",
        "  mnuIntro|Intro&duzione|Ctrl+U",
        "  -",
        "  mnuCorpo|Co&rpo|Ctrl+R",
        "  mnuFitness|&Fitness|Ctrl+J",
        "  -",
        "  mnuMente|&Mente|Ctrl+M",
        "  mnuEsercizio|E&sercizio|Ctrl+E",
        "  -",
        "  mnuAnima|&Anima|Ctrl+A",
        "  mnuPot|Poten&ziamento|Ctrl+O",
        "mnuTesti|&Testi|",
        "  mnuBenessere|&Ballata del benessere|",
        "  mnuVia|&Va' via|",
        "  mnuVita|Bella &è la vita|",
        "  mnuLiberi|Se&mpre liberi|",
        "  mnuTruffa|&E' tutto una truffa|",
        "  mnuPerla|&Una perla della natura|",
        "  MnuLet|C&ambiamo le nostre menti|",
        "  mnuLui|L&ui è meglio di te|",
        "  MnuSveglia|Svegl&ia pigrone|",
        "  MnuDov|&Dov'è a me la patria|",
        "  mnuAnni|Come &passanno gli anni|",
        "  MnuCome|&Su dai tendi la mano|",
        "  mnuSogno|Sogno &folle|",
        "  mnuLascia|&Non mi lasciare solo così|",
        "  -",
        "  mnuStella|&Tu sei la mia stella|",
        "  mnuCanto|&Canto di Natale|",
        "  mnuBotte|Semp&re botte|",
        "  -",
        "  -",
        "  mnuBallo|S&olo ballare|",
        "|&Opzioni|",
        "  |&Musica|",
        "    mnuRelax|Rela&x|Ctrl+H",
        "    mnuOrient|Or&ient|Ctrl+K",
        "    mnuVita2|&Tranquillità|Ctrl+W",
        "  mnuStop|Sto&p|Ctrl+S",
        "  -",
        "  mnuCD|Riproduzione &CD audio||v",
        "  mnuDVD|Riproduzione &DVD wave|",
        "  mnuMidi|Riproduzione Mi&di|F11",
        "  MnuMp3|Riproduzione MP&3|",
        "  -",
        "  mnuMultimedia|Letto&re Multimediale|F12",
        "  -",
        "  mnuAnimazioni|&Animazioni||v",
        "  -",
        "  MnuSfondo|&Sfondo||v",
        "|&Archivio|",
        "  mnuAgenda|&Agenda|Ctrl+G",
        "  -",
        "  mnuLibri|&Libri|Ctrl+L",
        "  -",
        "  mnuDischi|&Dischi|Ctrl+D",
        "  -",
        "  mnuVideo|&Video|Ctrl+Y",
        "|&Disco|",
        "  mnuCoper|&Rodado d ezadidada|Ctrl+F",
        "  -",
        "  mnuTes|&Testi|Ctrl+T",
        "|&Help|",
        "  MnuF1|? - &Guida      F1|",
        "  -",
        "  mnuContenuti|C&ontenuti|F2",
        "  -",
        "  mnuCanzoni|&Canzoni|F3",
        "  -",
        "  mnuFunzmusica|&Virtù delle canzoni|F4",
        "  mnuCelebrità|&Musicisti celebri|F5",
        "  mnuCompo|Com&posizione|F6",
        "  mnuAutori|Parte &letteraria|F7",
        "  mnuCantare|Can&to|F8",
        "  mnuInterprete|&Interpretazione|F9",
    }},
    {"Form15", true, {
        "mnuFile|&File|",
        "  mnuNuovo|&Nuovo|Ctrl+N",
        "  -",
        "  mnuStampa|Sta&mpa|Ctrl+P",
        "  -",
        "  mnuChiudi|&Chiudi|Shift+Del",
        "  -",
        "  mnuEsci|&Esci|Ctrl+Q",
        "mnuVai|&Vai a..|",
        "  mnuIni|&Inizio|Ctrl+I",
        "  mnuIntro|Intro&duzione|Ctrl+U",
        "  -",
        "  mnuCorpo|&Corpo|Ctrl+R",
        "  mnuFitness|&Fitness|Ctrl+J",
        "  -",
        "  mnuMente|&Mente|Ctrl+M",
        "  mnuEsercizio|E&sercizio|Ctrl+E",
        "  -",
        "  mnuAnima|&Anima|Ctrl+A",
        "  mnuPot|Poten&ziamento|Ctrl+O",
        "mnuOpzioni|&Opzioni|",
        "  mnuMusica|&Musica|",
        "    mnuRelax|Rela&x|Ctrl+K",
        "    MnuOryent|Or&ient|Ctrl+H",
        "    mnuVita|&Tranquillità|Ctrl+W",
        "  mnuStop|Sto&p|Ctrl+S",
        "  -",
        "  MnuMax|Mass&ime||v",
        "  -",
        "  mnuAnimazioni|&Animazioni||v",
        "  -",
        "  mnuSfondo|S&fondo||v",
        "mnuArchivio|&Archivio|",
        "  mnuAgenda|&Agenda|Ctrl+G",
        "  -",
        "  mnuLibri|&Libri|Ctrl+L",
        "  -",
        "  mnuDischi|&Dischi|Ctrl+D",
        "  -",
        "  mnuVideo|&Video|Ctrl+Y",
        "mnuDisco|&Disco|",
        "  mnuTabella|Ta&bella|Ctrl+B",
        "  -",
        "  mnuTesti|&Testi|Ctrl+T",
        "mnuHelp|&Help|",
        "  MnuF1|? - &Guida      F1|",
        "  -",
        "  mnuContenuti|C&ontenuti|F2",
        "  -",
        "  mnuCanzoni|&Disco|F3",
        "  -",
        "  mnuFunzmusica|&Funzione della musica|F4",
        "  mnuMterapia|&Musicoterapia|F5",
        "  mnuStoria|&Storia della musica|F6",
        "  mnuMusici|Gra&ndi Maestri|F7",
        "  MnuMusfilos|M&usiche e filosofia|F8",
        "  mnuArte|&Arte e musica|F9",
        "  -",
        "  mnuPittura|Alt&re arti|F11",
        "  mnuProverbi|&Proverbi|F12",
        "  MnuRitratti|&Disegno e meditazione|Ctrl+F1",
    }},
    {"Tastiera", true, {
        "mnuFile|&File|",
        "  mnuChiudi|&Chiudi|Shift+Del",
        "  mnuTr|-|",
        "  mnuEsci|&Esci|",
        "mnuOttava|Ottava &1   -|",
        "  mnuDo|Do|Ctrl+F1",
        "  mnuDod|Do diesis|Shift+F1",
        "  mnuRe|Re|Ctrl+F2",
        "  mnuRed|Re diesis|Shift+F3",
        "  mnuMi|Mi|Ctrl+F5",
        "  mnuFa|Fa|Ctrl+F6",
        "  mnuFad|Fa diesis|Shift+F6",
        "  mnuSol|Sol|Ctrl+F7",
        "  mnuSold|Sol diesis|Shift+F7",
        "  mnuLa|La|Ctrl+F8",
        "  mnuLad|La diesis|Shift+F8",
        "  mnuSi|Si|Ctrl+Q",
        "mnuOttava2|Ottava &2   -|",
        "  mnuDo2|Do 2|Ctrl+A",
        "  mnuDod2|Do diesis 2|Ctrl+W",
        "  mnuRe2|Re 2|Ctrl+S",
        "  mnuRed2|Re diesis 2|Ctrl+E",
        "  mnuMi2|Mi 2|Ctrl+D",
        "  mnuFa2|Fa 2|Ctrl+F",
        "  mnuFad2|Fa diesis 2|Ctrl+T",
        "  mnuSol2|Sol 2|Ctrl+G",
        "  mnuSold2|Sol diesis 2|Ctrl+Y",
        "  mnuLa2|La 2|Ctrl+H",
        "  mnuLad2|La diesis 2|Ctrl+U",
        "  mnuSi2|Si 2|Ctrl+J",
        "mnuOttava3|Ottava &3   -|",
        "  mnuDo3|Do 3|Ctrl+K",
        "  mnuDod3|Do diesis 3|Ctrl+O",
        "  mnuRe3|Re 3|Ctrl+L",
        "  mnuRed3|Re diesis 3|Ctrl+P",
        "  mnuMi3|Mi 3|Ctrl+Z",
        "  mnuFa3|Fa 3|Ctrl+X",
        "  mnuFad3|Fa diesis 3|Ctrl+F4",
        "  mnuSol3|Sol 3|Ctrl+C",
        "  mnuSold3|Sol diesis 3|Ctrl+R",
        "  mnuLa3|La 3|Ctrl+V",
        "  mnuLad3|La diesis 3|Ctrl+I",
        "  mnuSi3|Si 3|Ctrl+B",
        "mnuOttava4|Ottava &4|",
        "  mnuDo4|Do 4|Ctrl+N",
        "  mnuDod4|Do diesis 4|Shift+F9",
        "  mnuRed4|Re 4|Ctrl+M",
        "  Red4|Re diesis 4|Shift+F11",
        "  mnuMi4|Mi 4|Shift+F12",
        "  mnuFa4|Fa 4|Ctrl+Shift+F1",
        "  mnuFad4|Fa diesis 4|Ctrl+Shift+F2",
        "  mnuSol4|Sol 4|Ctrl+Shift+F3",
        "  mnuSold4|Sol diesis 4|Ctrl+Shift+F4",
        "  mnuLa4|La 4|Ctrl+Shift+F5",
        "  mnuLad4|La diesis 4|Ctrl+Shift+F6",
        "  mnuSi4|Si 4|Ctrl+Shift+F7",
    }},
};

// Gives null when the form's window is not a main window, so callers have to test the result.
QMenuBar* barOf(Form& f)
{
    auto* main = qobject_cast<QMainWindow*>(f.window());
    // Qt's menuBar() creates an empty bar when the window has none. A main window without menus
    // therefore yields a bar with no entries, not null, and fails by its missing rows.
    return main ? main->menuBar() : nullptr;
}

// The menu items of the window, each beside the entry that shows it: the
// window's items and the bar's entries are walked side by side, so a name
// belongs to the entry at its place and a caption is read off the entry.
struct Shown {
    // In display order, depth first, so that the list can be compared line by line with the table.
    QStringList rows;      // name|caption|shortcut[|flags], as in the table
    // Kept as a list with its repeats, gathered over all menus and depths, because the test counts
    // how often each shortcut turns up.
    QStringList shortcuts; // every shortcut an enabled entry answers
};

// Adds one level of a menu to `out` and calls itself for each submenu. Entries and items are
// paired by index alone, so the item list needs an item for each separator as well: in New,
// separator, Apri, the caption Apri is paired with the third item, not the second.
void walk(const QList<QAction*>& actions, const std::vector<MenuItem*>& items, int depth, Shown& out)
{
    // Two blanks for each level, as in the table: depth 0 is the bar itself and depth 2 gives four
    // blanks.
    const QString indent(2 * depth, ' ');
    // The entries set the length of the walk, since they are what the user sees. An item that has
    // no entry leaves no row, and the comparison with the table then shows it as missing.
    for (qsizetype i = 0; i < actions.size(); ++i) {
        QAction* a = actions[i];
        // Looked up before the separator test, so that a separator uses up its index too. When the
        // items run out the pointer is null, and the row gets "?" for its name.
        MenuItem* item = size_t(i) < items.size() ? items[size_t(i)] : nullptr;
        // A separator is reduced to its dash, without name or flags, and the rest of the loop is
        // skipped because it has no caption, shortcut or submenu to report.
        if (a->isSeparator()) {
            out.rows << indent + '-';
            continue;
        }
        // The letters are added in a fixed order, v, g, h, because the rows are compared as text.
        // The table's legend has no letter h, so a hidden entry stands out as a difference.
        QString flags;
        if (a->isChecked())
            flags += 'v';
        if (!a->isEnabled())
            flags += 'g';
        if (!a->isVisible())
            flags += 'h';
        // Native text is the spelling that the platform's menus use, and the table holds it in the
        // form "Ctrl+N" or "Shift+Del". An entry without a shortcut gives an empty string here,
        // which leaves the row ending in its second bar.
        const QString keys = a->shortcut().toString(QKeySequence::NativeText);
        // The name comes from the item and the caption from the entry on screen. If the two lists
        // are out of step, the row pairs a name with the wrong caption and no longer matches the
        // table.
        QString row = indent + (item ? item->name() : QStringLiteral("?")) + '|' + a->text() + '|' + keys;
        // The fourth part is added only when there is something in it, so an ordinary entry has
        // exactly two bars, as in the table.
        if (!flags.isEmpty())
            row += '|' + flags;
        // Item and entry must agree on the caption. The note spoils the row on purpose, so a
        // disagreement fails the comparison even if the entry's own caption is the expected one,
        // and the failure shows both texts.
        if (item && item->caption() != a->text())
            row += QStringLiteral(" (item's caption: ") + item->caption() + ')';
        out.rows << row;
        // A greyed entry does not answer its shortcut, so it may share one with an enabled entry
        // without a clash.
        if (!keys.isEmpty() && a->isEnabled())
            out.shortcuts << keys;
        // The submenu's rows go straight after the row of its entry, which keeps the depth-first
        // order. Without an item the submenu is still walked, with an empty item list, so its rows
        // appear with "?" for their names and are not lost.
        if (a->menu())
            walk(a->menu()->actions(), item ? item->items() : std::vector<MenuItem*>{}, depth + 1, out);
    }
}

// Reads the menus without opening them, from the window's items and the bar's entries. The window
// has to be shown first if the result is to be the state the user meets.
Shown shownMenus(Form& f)
{
    Shown out;
    std::vector<MenuItem*> top;
    // All menu items are looked for among the window's direct children, and those with a parent
    // item are left out, as the walk reaches them through their parent. The order of the children
    // has to be that of the bar, because the walk pairs the two by index.
    for (QObject* o : f.window()->children())
        if (auto* m = dynamic_cast<MenuItem*>(o); m && !m->parentItem())
            top.push_back(m);
    // Without a bar the result stays empty, and the comparison then reports every row of the table
    // as missing.
    if (QMenuBar* bar = barOf(f))
        walk(bar->actions(), top, 0, out);
    return out;
}

// A row of the table as it is compared: without its name where the table
// gives none, without separators where it gives none.
QStringList comparable(QStringList rows, const Bar& b, const QStringList& expected)
{
    // This comes before the loop because the loop pairs rows by index. A separator left on one
    // side only would shift every row after it.
    if (!b.separators)
        rows.removeIf([](const QString& r) { return r.trimmed() == QLatin1String("-"); });
    // Stops at the shorter list and leaves any further rows as they are, so surplus rows still
    // show up as a difference.
    for (qsizetype i = 0; i < rows.size() && i < expected.size(); ++i) {
        // Empty parts are kept by the split: "|&File|" gives three parts, the first and the last
        // of them empty.
        const QStringList e = expected[i].trimmed().split('|');
        // Trimming would also drop blanks at the end, but a row ends in a bar, a shortcut, a flag,
        // a note or a dash, so the difference in length is the indent alone.
        const qsizetype indent = rows[i].size() - rows[i].trimmed().size();
        QStringList r = rows[i].trimmed().split('|');
        // A separator has a single part. Skipping it here keeps the accesses to the second part
        // below within bounds, and a separator facing an entry remains a difference.
        if (e.size() < 3 || r.size() < 3)
            continue;
        // Only the shown name is blanked to match the table's blank. Caption, shortcut and flags
        // of that row are still compared.
        if (e[0].isEmpty())
            r[0].clear();
        // Leaves the caption open but not the rest. A note about a differing item caption was
        // added behind the shortcut, so it survives this and still fails the row.
        if (e[1] == QLatin1String("*"))
            r[1] = QStringLiteral("*");
        // Puts the row together again with its indent, so the level is compared too. Against "
        // |*|Ctrl+B", a shown row with any name and caption but the same depth and shortcut
        // becomes exactly that text.
        rows[i] = rows[i].left(indent) + r.join('|');
    }
    return rows;
}

// Closes the open popups from the top down: each close uncovers the menu below it, until none is
// active. The loop relies on each popup really closing when told to.
void closePopups()
{
    while (QWidget* p = QApplication::activePopupWidget())
        p->close();
}

// Waits up to a second for a menu to become visible and tells whether it did. A null pointer gives
// false at once, so an entry without a menu is reported in the same way as one whose menu stays
// shut.
bool waitShown(const QPointer<QMenu>& m)
{
    QElapsedTimer t;
    t.start();
    // The pointer is tested on every turn because handling events may delete the menu, which sets
    // a QPointer to null. A menu that is already visible costs no wait.
    while (m && !m->isVisible() && t.elapsed() < 1000) {
        // Lets the pending show and layout events through but holds back the user's own input, so
        // that a stray mouse move or key cannot close the menu during the wait.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // A short sleep keeps the wait from using the processor at full load without slowing down
        // a menu that opens quickly.
        QThread::msleep(2);
    }
    // Asked again because the loop can also end by the time limit or by the menu's deletion.
    return m && m->isVisible();
}

// What no hand reaches in an open menu: an entry without a place of its own
// in it (a separator drawn as none among them), a submenu that does not open.
void unreachable(QMenu* menu, const QString& path, QStringList& out)
{
    // The menu must already be open when this is called, since the places are those of its current
    // layout. Faults are added to `out` and the walk goes on, so one run reports them all.
    for (QAction* a : menu->actions()) {
        // A hidden entry is meant to have no place. The comparison with the table deals with it
        // through the flag h.
        if (!a->isVisible())
            continue;
        // The path grows with each level, as in "&File > -", so a fault names the menu it was
        // found in even though captions repeat between menus.
        const QString name = path + " > " + (a->isSeparator() ? QStringLiteral("-") : a->text());
        const QRect r = menu->actionGeometry(a);
        // Qt's menus by default fold neighbouring separators into one, which leaves the others an
        // empty rectangle. The table has two in a row, for example after mnuEnglish in Form2, and
        // both need a place here. The second test catches an entry that lies partly or wholly
        // outside the menu.
        if (r.isEmpty() || !menu->rect().contains(r)) {
            out << name + " has no place in its open menu";
            // An entry without a place has no point to click on, so its submenu is not tried.
            continue;
        }
        // Only entries that open an enabled submenu are clicked. Clicking an ordinary item would
        // run its command and close the menu in the middle of the walk.
        if (a->menu() && a->isEnabled()) {
            // A guarded pointer, because the click and the wait both handle events in which the
            // submenu could be deleted.
            QPointer<QMenu> sub = a->menu();
            // The rectangle is in the menu's own coordinates, which is what the click expects. The
            // centre is sure to lie inside the menu after the test above.
            QTest::mouseClick(menu, Qt::LeftButton, {}, r.center());
            if (!waitShown(sub))
                out << name + " does not open";
            else
                unreachable(sub, name, out);
        }
    }
}

// Adds nothing to the shared fixture and only gives this suite a name of its own.
class MenusTable : public VitaloraTest {};

// Works in three steps for each window: the rows against the table, then the uses of each
// shortcut, then the real opening of each menu. The first two only record failures, so a wrong
// caption does not keep the menus from being tried.
TEST_F(MenusTable, EveryWindowShowsItsMenusAsDesigned)
{
    for (const Bar& b : bars) {
        SCOPED_TRACE(b.window);
        // The restart comes before each window, so that what `before` sets for one window, such as
        // TourParked for Form5, goes into a fresh run and is not meant to carry over to the next.
        endWorld();
        startWorld();
        // Has to come after the new start and before the window is asked for, because the window's
        // load reads this state. Set later, it would no longer affect the ticks the window opens
        // with.
        if (b.before)
            b.before(S());
        Form& f = win(QString::fromLatin1(b.window));
        // The window must be on screen before anything is read: the ticks are those it opens with,
        // and the bar has no usable geometry until it is laid out.
        act([&f] { f.show(); });
        QStringList expected;
        for (const char* r : b.rows)
            expected << QString::fromUtf8(r);
        // The same removal is made on the window's rows in `comparable`. Both sides need it, or
        // the rows would no longer meet at the same index.
        if (!b.separators)
            expected.removeIf([](const QString& r) { return r.trimmed() == QLatin1String("-"); });
        // A separator's name is none the user sees.
        for (QString& r : expected)
            if (r.trimmed().endsWith(QLatin1String("|-|")))
                r = r.left(r.size() - r.trimmed().size()) + '-';
        // Taken before any menu is opened, so the rows hold the opening state and not one changed
        // by the clicks below.
        const Shown shown = shownMenus(f);
        // The lists are joined into one text with a row on each line, so a failure shows the rows
        // that differ side by side and not just the first one.
        EXPECT_EQ(expected.join('\n').toStdString(), comparable(shown.rows, b, expected).join('\n').toStdString());

        // Counts each shortcut over the whole window, since a shortcut works from any menu. The
        // map starts a new key at zero, so the first use brings it to 1.
        std::map<QString, int> uses;
        for (const QString& k : shown.shortcuts)
            ++uses[k];
        // Qt runs neither action when two enabled ones share a shortcut in the same window, so a
        // count of 2 means keys that do nothing. The check does not depend on the table, which
        // could hold the same repeat.
        for (const auto& [k, n] : uses)
            EXPECT_EQ(n, 1) << qPrintable(k) << " is the shortcut of " << n << " items";

        QMenuBar* bar = barOf(f);
        // Ends the whole test, the remaining windows included, because the code below uses the bar
        // without testing it again and a hidden bar has no places to press.
        ASSERT_TRUE(bar && bar->isVisible());
        // Collected separately for each window and reported once at its end, so that one bad entry
        // does not hide the others.
        QStringList faults;
        for (QAction* a : bar->actions()) {
            // A hidden entry takes no room on the bar, and the rows above already show it with its
            // flag.
            if (!a->isVisible())
                continue;
            const QRect r = bar->actionGeometry(a);
            // On a window that is too narrow, Qt moves the entries that do not fit behind an
            // extension button. Such an entry fails here, as the user would not see it on the bar.
            if (r.isEmpty() || !bar->rect().contains(r)) {
                faults << a->text() + " has no place on the bar";
                continue;
            }
            // Null for a bar entry that has no menu, which the wait below turns into "does not
            // open".
            QPointer<QMenu> m = a->menu();
            // A press alone is used because a menu bar opens its menu on the press and not on the
            // release.
            QTest::mousePress(bar, Qt::LeftButton, {}, r.center());
            if (!waitShown(m))
                faults << a->text() + " does not open";
            else
                unreachable(m, a->text(), faults);
            // The menu and any submenus left open by the walk have to go before the next press.
            // With a popup still active, that press could go towards dismissing it and not towards
            // opening the next menu.
            closePopups();
        }
        // Lists all the faults of this window in one message, and as an EXPECT it lets the loop go
        // on to the next window.
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
}

} // namespace
