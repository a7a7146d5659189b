#pragma once

#include "containers/AbstractDynStar.h"
#include "graph/THvezda.h"

// A graph whose notices of the star's changes do nothing, as the graph was before it heard of
// them: it lets a test see what a change behind the graph's back does, or compare with the old
// way of working.
class GrafBezOznameni : public THvezda {
public:
    using THvezda::THvezda;

private:
    bool PredVlozenimVrcholu(const PrvotniPrvek& /*vertex*/) override { return true; }
    void PoVlozeniVrcholu(const PrvotniPrvek& /*vertex*/) override {}
    void PredOdebranimVrcholu(const PrvotniPrvek& /*vertex*/) override {}
    void PredZmenouSpoju(const PrvotniPrvek& /*a*/, const PrvotniPrvek& /*b*/) override {}
};
