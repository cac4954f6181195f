// The order of the areas in KIVQWK.DAT: ascending QWK conference number from 1, areas numbered
// 0 after all others, areas of equal number in their MBASES.DAT order.
#pragma once

#include "common/records.h"

#include <vector>

std::vector<QwkAreaRecord> InQwkOrder(std::vector<QwkAreaRecord> areas);
