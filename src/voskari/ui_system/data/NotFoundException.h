// NotFoundException: a name the screen framework was asked for that its configuration does not have.
#pragma once

#include <stdexcept>
#include <string>

namespace Voskari::UIDomain::Data {

class NotFoundException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Voskari::UIDomain::Data
