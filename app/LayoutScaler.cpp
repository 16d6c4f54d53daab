/*
 * Both functions have empty bodies, so calling them changes no layout.
 */
#include "app/LayoutScaler.h"

void Take_Layout_Snapshot()
{
}

void Rescale_Layout()
{
}
