#pragma once

// log10(|x|) from a cubic fit of log2 over the mantissa; good to about 1e-3.
// log10(0) comes out near -0.9434 rather than minus infinity.
float fastLog10 (float x);
