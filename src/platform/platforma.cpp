#include "platform/platforma.h"

#include <QtGlobal>

namespace {
Platforma *g_platforma = nullptr;
}

Platforma &platforma()
{
    Q_ASSERT_X(g_platforma, "platforma", "no platform set");
    return *g_platforma;
}

void UstawPlatforme(Platforma *p)
{
    g_platforma = p;
}
