/*
 * All three functions have empty bodies, so a call shows nothing.
 */
#include "about/TextFileViewing.h"

void View_Text_File(const QString&)
{
}

void View_Readme_File()
{
}

void View_Catalog_File(const QString&)
{
}
