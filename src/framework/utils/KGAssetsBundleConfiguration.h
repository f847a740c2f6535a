#pragma once

#include "base/OrderedMap.h"
#include "base/Record.h"

#include <string>

// Descriptions of content that could be downloaded after installation. All content ships with the game for now.
namespace KGInfrastructure {

struct KGBundleConfig {
    int Version = 0;
    std::string ConfigurationName;
    std::string BundleName;
    float IOSBundleSize = 0;
    float AndroidBundleSize = 0;
    std::string IOSBundlePath;
    std::string AndroidBundlePath;

    RECORD(KGBundleConfig, FIELD(Version), FIELD(ConfigurationName), FIELD(BundleName), FIELD(IOSBundleSize),
        FIELD(AndroidBundleSize), FIELD(IOSBundlePath), FIELD(AndroidBundlePath));
};

struct KGAssetsBundleConfiguration {
    int Version = 0;
    Base::OrderedMap<std::string, KGBundleConfig> Config;

    RECORD(KGAssetsBundleConfiguration, FIELD(Version), FIELD(Config));
};

} // namespace KGInfrastructure
