// TutorialPersistData: the tutorial chain's progress, kept as JSON text in the preference "TutorialData":
// {"IsBasicTutorialDone":false,"TutorialDoneIds":["FirstTutorial"]}, the ids in completion order. A fresh
// record holds false and no id.
#pragma once

#include "engine/json/Json.h"

#include <string>
#include <vector>

namespace Tutorials {

struct TutorialPersistData
{
    bool IsBasicTutorialDone = false;
    std::vector<std::string> TutorialDoneIds;

    MORVESSA_JSON_FIELDS(IsBasicTutorialDone, TutorialDoneIds)
};

} // namespace Tutorials
