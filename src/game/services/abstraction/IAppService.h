// IAppService: the application service, which drives saving (see AppService). Its one query tells the
// game's time service whether a network request is worth trying.
#pragma once

namespace Services::Abstraction {

class IAppService
{
public:
    virtual ~IAppService() = default;

    // True unless the platform reports the network as not reachable.
    virtual bool IsInternetAvailable() const = 0;
};

} // namespace Services::Abstraction
