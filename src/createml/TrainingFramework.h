#pragma once

// The training framework as the Create ML pipelines see it: training calls that return a
// job at once, jobs with a fraction completed, cancellation and a one-shot result, trained
// models with metrics, model files with metadata, and the progress log a session writes. No
// engine type leaks through here, and the pipelines include nothing else of the framework.

#include "learning/ImageClassifier.h"
#include "learning/Job.h"
#include "learning/ModelMetadata.h"
#include "learning/ObjectDetector.h"
#include "learning/TrainingError.h"
#include "learning/TrainingProgressLog.h"
#include "learning/TrainingSession.h"

namespace scorvane::createml {

using learning::BoxAnnotationType;
using learning::ClassifierMetrics;
using learning::DetectorMetrics;
using learning::ImageClassifier;
using learning::JobBase;
using learning::ModelMetadata;
using learning::ObjectDetector;
using learning::Subscription;
using learning::TrainingError;
using learning::TrainingProgressEntry;
using learning::TrainingProgressLog;
using learning::TrainingSessionParameters;

// A running training of one model type; see learning::Job.
template <class Model> using TrainingJob = learning::Job<Model>;

} // namespace scorvane::createml
