// The signed-in test session and a fresh fake HTTP layer for every test of
// a file, put back after each. What it returns always speaks for the
// current test's layer, so a file can hold it in one constant.
import { afterEach, beforeEach } from "vitest";

import { installFakeHttp, type FakeHandler, type FakeHttp } from "../api/testing/fake-http";
import { connectTestSession } from "./test-session";

export function fakeHttpEachTest(handler: FakeHandler): FakeHttp {
  let current: FakeHttp | null = null;
  const live = () => {
    if (!current) throw new Error("the fake HTTP layer is installed only while a test runs");
    return current;
  };
  beforeEach(() => {
    connectTestSession();
    current = installFakeHttp(handler);
  });
  afterEach(() => {
    current?.restore();
    current = null;
  });
  return {
    get requests() {
      return live().requests;
    },
    setHandler: (next) => live().setHandler(next),
    failTransport: (message) => live().failTransport(message),
    restore: () => {
      current?.restore();
      current = null;
    },
  };
}
