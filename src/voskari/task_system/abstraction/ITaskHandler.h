// Something that names a scheduled task by a number.
#pragma once

namespace Voskari::TaskDomain::Abstraction {

class ITaskHandler
{
public:
    virtual ~ITaskHandler() = default;

    virtual int TaskId() const = 0;
};

} // namespace Voskari::TaskDomain::Abstraction
