#pragma once
// The variables that outlive one window. They last one run: nothing is loaded
// at start and nothing is saved at exit. Every member starts empty, and an
// empty value equals "", 0 and False, so a flag nobody has set reads as off.
#include "platform/variant.h"

namespace vt::app {

struct SharedState {
    using Variant = vt::Variant;

    // Option flags, set by the options frame and the windows' menus.
    Variant SpeedUp;       // "Vz" when speed-up is on
    Variant PicturesOff;   // "Np" when background pictures are off
    Variant ViewMode;      // empty = normal view; "Vs" speed-up view, "Ferma" while a contents search runs
    Variant AnimationsOff; // "st" when animations are stopped
    Variant MusicState;    // empty = may play; "stp"/"Stp" stopped (they differ), "DVD", "MP3"
    Variant WindowedMode;  // True = openers show windows normal-sized, False = maximised

    // Run-wide text and paths.
    Variant LineBreak;     // CR LF
    Variant ProgramFolder; // ends in "/"; target of a change of directory back
    Variant ProgramDrive;  // empty until the biorhythm web-site link has run

    // Window and edition state.
    Variant EditionSwitch;     // 1 = an edition switch was declined or failed, the window stays
    Variant SkipHints;
    Variant TourParked;        // True lets the presentation bar be brought back
    Variant ContentsFromStart; // "True" when the contents window came from the start window
    Variant ContentsOpened;    // "Si" once the contents window has loaded
    Variant SongStop;          // tested for "Stp" but only ever set empty
    Variant CardTableState;    // "Si", turned into "Sc" when a section is left
    Variant AbortAction;       // "Esci" stops the calling handler; "Ext", "End", "Lsp" in the archive and panel
    Variant WebLinkBusy;
    Variant BioLaunching;
    Variant MainMinimised;     // "True"/"False" text
    Variant IconAnimating;     // "True"/"False" text
    Variant BackdropWide;      // laid out for a window wider than 17000 twips
    Variant BackdropWider;     // laid out for a window wider than 19000 twips
    Variant StartToFront;      // "Si": give the start window the focus again when the backdrop is activated
    Variant BackdropLostFocus;
    Variant BackdropActive;    // "True"/"False" text
    Variant GridEditMode;
    Variant NewsGridShown;
    Variant GridKind;          // "3", "9" or a chart type text

    // Values one window leaves for another.
    Variant ArticleNumber;   // newspaper article to open, 0 to 3653; never cleared
    Variant TourChapter;     // first step of the chosen tour chapter ("5" ... "57"), 0 = none
    Variant HelpCycle;       // number of the next help item the help icon opens
    Variant CueNumber;
    Variant RelatedListMode; // "True" after a subject was opened from the related list
    Variant SearchResult;
    Variant LayoutStep;
    Variant IdealNumber;     // the introduction's "ideal number" as typed

    // The user's data card, field by field.
    Variant CardNumber;     // Numero
    Variant CardNumberText; // Numero as text
    Variant UserName;       // empty, "?", " " and "Esempio" mean no name
    Variant Surname;        // "?" when missing
    Variant BodyShare;
    Variant MindShare;
    Variant SoulShare;
    Variant RestShare;
    Variant Sex;            // "M" or "F"
    Variant CardSex;        // "M"/"F" as chosen in the body or fitness card
    Variant Height;         // cm, as typed
    Variant Build;          // "Piccola", "Media" or "Robusta"
    Variant Weight;         // kg, as typed
    Variant IdealWeight;
    Variant BmiShown;       // caption showing the integer part of BmiValue
    Variant BmiValue;
    Variant Vegetarian;     // diet caption followed by "Si" or "No"
    Variant Training;       // caption of the training kind
    Variant Sessions;       // caption of the sessions per week
    Variant TrainingPulse;
    Variant MaxPulse;
    Variant BirthDate;      // "dd/mm/yyyy"
    Variant StressScore;
    Variant MemoryScore;
    Variant GrowthScore;
    Variant SessionsFlag;   // "Si" for 4 or 5 training sessions a week
    Variant BalanceInput;

    // Control panel and introduction.
    Variant PanelReloadMark;  // "N" or "S"; empty lets the panel's Timer4 prepare the leave once
    Variant NameCopied;
    Variant NameMissing;      // card name and surname both show "?"
    Variant CardDeleteFlag;
    Variant NameBoxHover;
    Variant PanelIconStep;    // 1 to 12
    Variant PrismFramePanel;  // 1 to 18
    Variant PrismFrameIntro;  // 1 to 18
    Variant UserGridBookmark; // never assigned
    Variant SingleCard;        // True once the user archive holds one card
    Variant DefaultPhotoShown; // True once a card's deletion gave the panel its default photo

    // Values that unrelated windows reuse each for their own ends.
    Variant AdviceShown;    // once-only guard of the advice notices
    Variant SongPage;       // song page flag: empty, "N", "1", "2", "3"
    Variant PictureFrame;
    Variant PrismFrame;     // tour, footwear and Gospel windows, 1 to 18
    Variant LowLedgerLines; // ledger lines below the staff, 0 to 4
    Variant NoteDraw;
    Variant NoteCount;
    Variant MoonDay;
    Variant EasterD;        // 19a + M before the reduction modulo 30
    Variant MeditationStep;
    Variant ExploreYear;    // four characters
    Variant BirthYear;
    Variant SearchEnd;      // "Fin" at the end of the list, "Ver" otherwise

    // Text search, shared by the contents, biorhythm and book windows.
    Variant SearchTerm;
    Variant SearchTermCapital; // the term with its first letter upper-cased
    Variant SearchHit;         // 1-based position, 0 = not found
    Variant SearchHitCapital;  // 1-based position, 0 = not found

    // Contents window.
    Variant SearchPass;         // "T" while the data search is under way
    Variant SearchFirstHit;
    Variant SearchListed;       // "True" once a hit stands in the result list
    Variant SearchCaseMode;     // "C" when the term was typed with capitals
    Variant SearchActive;       // "Si": the arrows and the index act as search steps
    Variant SearchStartPending; // "True" asks Timer1 and Timer2 to start the search
    Variant SearchFromArrows;   // "Si" after the previous/next arrows
    Variant HideSubjectPane;    // "True" asks Timer6 to hide Frame9
    Variant SendArticleKeys;    // "True": the article link also types the number into the window in front
    Variant IndexKeyMode;       // "Ni"/"No" after Enter, "So"/"Si" after a double click
    Variant RelatedIndex;       // position in the related list, 0 = top
    Variant RelatedMarkA;
    Variant RelatedMarkB;
    Variant RelatedMarkC;
    Variant ArticleIconDone;    // "Si" once the newspaper icon was placed

    // Section windows.
    Variant BodyLabelSaved;   // caption of the body card's Label16
    Variant FitnessAge;
    Variant PulseScrollLive;  // "True": Timer4 copies the pulse scroll bar into the box
    Variant StressLabelSaved; // caption of the mind card's Label21
    Variant MemoryLayout;     // 1 to 4
    Variant MemoryStartTime;
    Variant MemoryEndTime;
    Variant GrowthLabelSaved; // caption of the soul card's Label12
    Variant SoulLinkClicked;
    Variant SummaryBookmark;
    Variant BalanceShown;
    Variant SummaryAnimStep;  // 1 to 3
    Variant PrismFrameBody;
    Variant PrismFrameFitness;
    Variant PrismFrameMind;
    Variant PrismFrameMindExercise;
    Variant PrismFrameSoul;
    Variant PrismFrameSoulEmpowerment;

    // Biorhythm window.
    Variant PhysicalDay;
    Variant EmotionalDay;
    Variant IntellectualDay;
    Variant PhysicalShift;     // setting - 50
    Variant EmotionalShift;
    Variant IntellectualShift;
    Variant PhysicalSetting;   // 50 = no shift
    Variant EmotionalSetting;
    Variant IntellectualSetting;
    Variant ExploreDateText;   // "dd/mm/yyyy"
    Variant ExploreDay;        // two characters
    Variant ExploreMonth;      // two characters
    Variant ExploreMonthNumber;
    Variant PreviousDateText;
    Variant DateEntryText;     // typed through the date keypad
    Variant DateFieldDay;
    Variant DateFieldYear;
    Variant MonthLength;       // "G", "I", "A" or "P": the date-step picture pressed last
    Variant ChartMark;         // "Si" or "No"
    Variant ChartColumn;
    Variant FourthCycleOn;     // "Si" while the fourth cycle is shown
    Variant DayNoteA;
    Variant DayNoteB;
    Variant DayNoteC;
    Variant FastMode;          // "Si" = speed-up inside the window
    Variant MoonYear;          // reduced to 2000 to 2018
    Variant MoonLoopIndex;
    Variant MoonTableDay;
    Variant MoonTableBound;
    Variant SaintSearch;       // "No" while the saint search runs
    Variant SaintDateKey;      // "dd/mm"
    Variant SaintFound;
    Variant StripWeekdayA;     // two-letter weekday names
    Variant StripWeekdayB;
    Variant StripWeekdayC;
    Variant SaveLabelClicked;  // "Si" after Label95 was clicked
    Variant CardTyped;
    Variant CardEditHold;      // never assigned
    Variant KeepGrid;          // never assigned
    Variant MaxSizeNotice;     // tested for "Si" but only ever set empty
    Variant StripNoteScratch;
    Variant AlarmCheck;        // never assigned
    Variant AlarmTime;
    Variant AlarmText;
    Variant DateHelpA;
    Variant DateHelpB;
    Variant DateHelpC;

    // Disc windows and keyboard.
    Variant CueStep;             // id of the last lyric cue done; empty after a reset
    Variant SongStarted;
    Variant DiscCheckOff;        // only ever empty
    Variant CueTimersOff;        // only ever empty
    Variant AutoPlayDone;
    Variant PrismFrameDiscTexts;
    Variant PrismFrameDisc;
    Variant KeyboardFrameOpen;   // "True" lets the key labels react to the mouse
    Variant KeyboardRow;         // "True": caption labels stand 200 twips higher
    Variant KeyboardHoverCount;
    Variant NoteSharp;           // "Si" for a black key
    Variant HighLedgerLines;     // 5 to 7, 0 = none
    Variant NoteSecondDraw;
    Variant NoteDuration;
    Variant StaffQuestion;       // "Si": the next note asks for the staff position
    Variant KeyboardBig;         // "True"/"False" text

    // Book windows.
    Variant SearchHitPage;     // 1-based position in a third text, 0 = not found
    Variant SearchHitExtra;    // 1-based position in a fourth text, 0 = not found
    Variant KeywordJumped;     // "True" after a keyword label jumped to its page
    Variant BookSearchRunning; // "True" while the term search steps through the pages
    Variant PageTail;          // last four characters of the page header
    Variant ReturnPage;        // first two characters of PageTail

    // Archive window.
    Variant ArchiveFieldsSaved; // "True" once Timer19 kept the field texts
    Variant ArchiveSavedField1;
    Variant ArchiveSavedField2;
    Variant ArchiveSavedField3;
    Variant ArchiveSavedField4;
    Variant ArchiveSavedField5;
    Variant ArchiveSavedField6;
    Variant ArchiveSavedField7;
    Variant ArchiveSavedField8;
    Variant ArchiveSavedField9;
    Variant ArchiveSavedField10;
    Variant ArchiveSavedField11;
    Variant ArchiveSavedField12;
    Variant ArchiveSavedField13;
    Variant ArchivePictureSwap; // tested for "True" but only ever set empty
    Variant ArchiveBookmark;
    Variant ArchiveMark;
    Variant ArchiveFieldName;   // "Numero", "ANNO" or "DATA"
    Variant ArchiveNewText;
    Variant ArchiveFilledCount;
    Variant PrismFrameArchive;

    // Presentation tour.
    Variant BlinkStep;
    Variant TourPictureStep; // 1 to 39

    // Which card is the run's, held by its record (its row id in the card
    // table), so that a new number given to the card anywhere keeps it; empty:
    // the run has no card. Only the card procedures (app/user_card.h) set it,
    // and CardNumber and the card's fields with it.
    Variant RunCardRecord;

    // Statics of the shared procedures.
    struct ModuleStatics {
        Variant calculatorStarted; // the calculator is launched once per run
        Variant tourReopened;      // True after the first tour reopening
    };
    ModuleStatics statics;
};

// The one state of the run.
SharedState& state();

// Empties every member again (the test kit calls it between tests).
void resetState();

} // namespace vt::app
