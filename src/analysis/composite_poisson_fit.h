// The Composite Poisson Lack-of-Fit screen: the Poisson test of sums of
// consecutive regrets.
#pragma once

#include "state/session.h"

namespace tvx {

void composite_poisson_fit(Session& session);

}  // namespace tvx
