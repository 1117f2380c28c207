/*
 * Ties the names Form2 and Form3 to their classes, through Forms.
 */
#include "windows.h"
#include "form2.h"
#include "form3.h"
#include "platform/form.h"

namespace vt::panel {

void registerWindows()
{
    Forms::registerName<Form2>("Form2");
    Forms::registerName<Form3>("Form3");
}

} // namespace vt::panel
