// IResourceConfig: the code-side configuration the resource databases read.
#pragma once

namespace Voskari::ResourceDomain::Abstraction {

class IResourceConfig
{
public:
    virtual ~IResourceConfig() = default;

    // Integer variables are held shifted left by this many bits and shifted back when read.
    virtual int ShiftCount() const = 0;
    // Whether content bundles are loaded before they are first asked for.
    virtual bool IsPreloadBundles() const = 0;
};

} // namespace Voskari::ResourceDomain::Abstraction
