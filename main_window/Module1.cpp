#include "main_window/Module1.h"

#include "main_window/frmVelto.h"

namespace Module1 {

void Main()
{
    (new frmVelto)->show();
}

} // namespace Module1
