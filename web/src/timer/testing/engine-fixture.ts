// Puts the timer engine on a hand-moved clock, a private storage and a signed
// in employee, and takes it back to its initial state. Test-only.
import { useAuthStore } from "../../stores/auth-store";
import { resetTimerEnvironment, setTimerEnvironment } from "../environment";
import { resetRunner } from "../runner";
import { useTimerStore } from "../timer-store";
import { resetTrustedClock } from "../trusted-clock";

export class MemoryStorage implements Storage {
  private items = new Map<string, string>();
  get length() {
    return this.items.size;
  }
  clear() {
    this.items.clear();
  }
  getItem(key: string) {
    return this.items.get(key) ?? null;
  }
  key(i: number) {
    return [...this.items.keys()][i] ?? null;
  }
  removeItem(key: string) {
    this.items.delete(key);
  }
  setItem(key: string, value: string) {
    this.items.set(key, value);
  }
}

export type EngineFixture = {
  storage: MemoryStorage;
  logs: string[];
  now(): number;
  // Moves both the machine clock and the monotonic clock.
  advance(ms: number): void;
  // Moves the machine clock only: the monotonic clock stands still, as in sleep.
  sleep(ms: number): void;
};

export function setUpEngine(startMs: number, timezone = "Europe/Sofia"): EngineFixture {
  let wall = startMs;
  let mono = 1_000;
  const storage = new MemoryStorage();
  const logs: string[] = [];
  const record = (...args: unknown[]) => logs.push(args.map(String).join(" "));
  resetRunner();
  resetTrustedClock();
  setTimerEnvironment({ wallNow: () => wall, monoNow: () => mono, storage: () => storage, log: record, warn: record });
  useAuthStore.setState({
    employee: {
      id: "emp-1",
      platform_user_id: null,
      access_level: "5",
      team_id: "team-1",
      timezone,
      custom_permissions: {},
      effective_permissions: {},
      onboarding_completed: true,
      placement_pending: false,
    },
    isAuthenticated: true,
  });
  useTimerStore.getState().reset();
  useTimerStore.setState({ trackingMode: "auto", attributionEnabled: true });
  return {
    storage,
    logs,
    now: () => wall,
    advance(ms) {
      wall += ms;
      mono += ms;
    },
    sleep(ms) {
      wall += ms;
    },
  };
}

export function tearDownEngine(): void {
  resetRunner();
  resetTrustedClock();
  resetTimerEnvironment();
  useTimerStore.getState().reset();
}

export async function drain(): Promise<void> {
  for (let i = 0; i < 50; i++) await Promise.resolve();
}
