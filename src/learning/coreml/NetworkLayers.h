#pragma once

#include "learning/coreml/ModelFormat.pb.h"

#include <string>
#include <vector>

namespace scorvane::learning::coreml {

// Appends a layer to a network (a plain network or a classifier), named after its one output.
template <class Network>
NeuralNetworkLayer& appendLayer(Network& network, const std::string& output, const std::vector<std::string>& inputs)
{
    NeuralNetworkLayer* layer = network.add_layers();
    layer->set_name(output);
    for (const auto& input : inputs)
        layer->add_input(input);
    layer->add_output(output);
    return *layer;
}

} // namespace scorvane::learning::coreml
