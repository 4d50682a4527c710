#include "events/frmDragon.h"
