// Unmounts what a test rendered before the next one starts (Vitest runs
// without globals here, so Testing Library cannot register this itself),
// and gives waits for the screen more time on a loaded machine.
import { cleanup, configure } from "@testing-library/react";
import { afterEach } from "vitest";

configure({ asyncUtilTimeout: 5000 });

afterEach(cleanup);
