// How every browser test reports: named steps, each timed and told ok or FAIL, and the checks
// inside them that stop the step with a message.
"use strict";

let passed = 0;

function check(condition, message) {
  if (!condition) {
    throw new Error(message);
  }
}

async function step(name, body) {
  const started = Date.now();
  try {
    await body();
    ++passed;
    console.log(`ok   ${name} (${Date.now() - started} ms)`);
  } catch (error) {
    console.log(`FAIL ${name}: ${error.message}`);
    throw error;
  }
}

function passedSteps() {
  return passed;
}

module.exports = { check, step, passedSteps };
