// Which screen of the login page is showing and what it carries: the
// two-factor challenge, the e-mail for the reset screens and the backup-codes
// file, and the backup codes of a forced enrolment. `holdsLoginPage` keeps the
// login page in the timer window although a session exists: from the moment
// a forced enrolment is confirmed until the user says the codes are saved.
// One copy per window; only the timer window shows the login page.
import { create } from "zustand";

export type LoginScreen = "sign-in" | "forgot" | "forgot-sent" | "two-factor" | "enrol" | "backup-codes";

type LoginFlowState = {
  screen: LoginScreen;
  challenge: string | null;
  email: string;
  backupCodes: string[];
  holdsLoginPage: boolean;
};

type LoginFlowActions = {
  toSignIn(): void;
  toForgot(email: string): void;
  toForgotSent(email: string): void;
  toTwoFactor(challenge: string): void;
  toEnrolment(challenge: string, email: string): void;
  holdLoginPage(hold: boolean): void;
  showBackupCodes(codes: string[]): void;
  finish(): void;
};

const START: LoginFlowState = {
  screen: "sign-in",
  challenge: null,
  email: "",
  backupCodes: [],
  holdsLoginPage: false,
};

export const useLoginFlow = create<LoginFlowState & LoginFlowActions>((set) => ({
  ...START,
  toSignIn: () => set({ ...START }),
  toForgot: (email) => set({ ...START, screen: "forgot", email }),
  toForgotSent: (email) => set({ ...START, screen: "forgot-sent", email }),
  toTwoFactor: (challenge) => set({ ...START, screen: "two-factor", challenge }),
  toEnrolment: (challenge, email) => set({ ...START, screen: "enrol", challenge, email }),
  holdLoginPage: (hold) => set({ holdsLoginPage: hold }),
  showBackupCodes: (codes) => set({ screen: "backup-codes", backupCodes: codes, challenge: null, holdsLoginPage: true }),
  finish: () => set({ ...START }),
}));
