// The ids of Quillon's resources.
#pragma once

#define IDR_TYPELIB 1
#define IDR_DATETIMESTATE 100
