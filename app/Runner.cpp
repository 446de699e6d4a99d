#include "app/Runner.h"
