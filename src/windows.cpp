#include "windows.h"
#include "app/form1.h"
#include "app/form18.h"
#include "app/ver.h"
#include "archive/euro1.h"
#include "archive/form11.h"
#include "biorhythm/bio1.h"
#include "books/calz.h"
#include "books/platone.h"
#include "books/vang.h"
#include "disc/form14.h"
#include "disc/form15.h"
#include "disc/tastiera.h"
#include "encyclopedia/form5.h"
#include "newspaper/news1.h"
#include "panel/form2.h"
#include "panel/form3.h"
#include "sections/form10.h"
#include "sections/form4.h"
#include "sections/form6.h"
#include "sections/form7.h"
#include "sections/form8.h"
#include "sections/form9.h"
#include "tour/mdiform1.h"

namespace vt {

void registerAllWindows()
{
    Forms::registerName<app::Form1>("Form1");
    Forms::registerName<panel::Form2>("Form2");
    Forms::registerName<panel::Form3>("Form3");
    Forms::registerName<sections::Form4>("Form4");
    Forms::registerName<encyclopedia::Form5>("Form5");
    Forms::registerName<sections::Form6>("Form6");
    Forms::registerName<sections::Form7>("Form7");
    Forms::registerName<sections::Form8>("Form8");
    Forms::registerName<sections::Form9>("Form9");
    Forms::registerName<sections::Form10>("Form10");
    Forms::registerName<archive::Form11>("Form11");
    Forms::registerName<disc::Form14>("Form14");
    Forms::registerName<disc::Form15>("Form15");
    Forms::registerName<app::Form18>("Form18");
    Forms::registerName<tour::MDIForm1>("MDIForm1");
    Forms::registerName<biorhythm::Bio1>("Bio1");
    Forms::registerName<newspaper::News1>("News1");
    Forms::registerName<books::Calz>("Calz");
    Forms::registerName<books::Vang>("Vang");
    Forms::registerName<books::Platone>("Platone");
    Forms::registerName<disc::Tastiera>("Tastiera");
    Forms::registerName<archive::Euro1>("Euro1");
    Forms::registerName<app::Ver>("Ver");
}

} // namespace vt
