#pragma once

#include "PluginFoldersTest.h"
#include "processor/VelkaronAudioProcessor.h"

// A processor made once the plug-in's folders are cleared, so that it starts from the
// parameter layout's defaults.
class ProcessorWithFoldersTest : public PluginFoldersTest
{
protected:
    void SetUp() override
    {
        PluginFoldersTest::SetUp();
        processor = std::make_unique<VelkaronAudioProcessor>();
    }

    void TearDown() override
    {
        processor.reset();
        PluginFoldersTest::TearDown();
    }

    std::unique_ptr<VelkaronAudioProcessor> processor;
};
