#include "support/RuntimeFixture.h"
