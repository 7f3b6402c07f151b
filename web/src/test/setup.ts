import "@testing-library/jest-dom/vitest";

import { configure } from "@testing-library/react";

// Waits for the next screen long enough for a loaded machine; a real fault
// still fails, only later.
configure({ asyncUtilTimeout: 4000 });
