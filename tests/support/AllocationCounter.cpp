// The test binary's one home of the counting operator new.
#include "support/ReplaceGlobalNew.h"
