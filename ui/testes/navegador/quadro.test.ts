import { readFileSync } from 'node:fs';
import path from 'node:path';
import { afterEach, describe, expect, test, vi } from 'vitest';
import type { Painel } from '../../src/tipos';
import {
  abrir_pagina,
  ate,
  assinatura,
  carteira_de,
  dia_mais,
  lista_realista,
  type OpcoesPagina,
  PASTA_UI,
  type Sessao,
} from './apoio';

const HOJE = '2026-12-17';
// Several of these open a page more than once or walk every screen: on a busy machine that
// takes longer than a plain test.
vi.setConfig({ testTimeout: 180_000 });
let s: Sessao | undefined;

async function abrir(opcoes: OpcoesPagina = {}): Promise<Sessao> {
  s = await abrir_pagina({ hoje: HOJE, ...opcoes });
  return s;
}

afterEach(async () => {
  await s?.fechar();
  s = undefined;
});

/** No console error and no policy violation happened. */
function sem_erros(sessao: Sessao) {
  expect(sessao.erros).toEqual([]);
}

const raiz = (sessao: Sessao) =>
  sessao.page.evaluate(() => ({
    lang: document.documentElement.lang,
    dir: document.documentElement.dir,
    classes: [...document.documentElement.classList].sort(),
    idioma: localStorage.getItem('idioma'),
    tema: localStorage.getItem('tema'),
  }));

/** The text of the title bar and the rail, which do not depend on the list. */
const textos_da_moldura = (sessao: Sessao) =>
  sessao.page.locator('.titlebar, .rail').evaluateAll((els) => els.map((e) => (e as HTMLElement).innerText).join('\n'));

/** A message id left untranslated looks like "nav-resumo-sub". */
const ID_SOLTO = /\b[a-z]+(?:-[a-z]+){1,4}\b/;

describe('start', () => {
  test('sobre and definir_idioma go out together; ver only once definir_idioma has answered', async () => {
    const sessao = await abrir({ carteira: lista_realista(HOJE), atrasos: { sobre: 4000, definir_idioma: 300 } });
    expect(sessao.eventos.slice(0, 5)).toEqual(['→sobre', '→definir_idioma', '←definir_idioma', '→ver', '←ver']);
    expect(sessao.chamadas.map((c) => [c.comando, c.argumentos])).toEqual([
      ['sobre', {}],
      ['definir_idioma', { codigo: 'pt-BR' }],
      ['ver', { hoje: HOJE }],
    ]);
    // The screens did not wait for sobre.
    await ate(() => sessao.page.locator('.stage .screen').count()).toBe(1);
    await sessao.respondido('sobre');
    await ate(() => sessao.page.locator('.rail-foot p').textContent()).toMatch(/0\.1\.1/);
    sem_erros(sessao);
  });

  test('a failed definir_idioma still sends ver, and a failed sobre leaves the version out', async () => {
    const sessao = await abrir({
      carteira: lista_realista(HOJE),
      falhas: [
        { comando: 'definir_idioma', erro: 'invalid args' },
        { comando: 'sobre', erro: 'não' },
      ],
    });
    expect(sessao.nomes()).toEqual(['sobre', 'definir_idioma', 'ver']);
    await ate(() => sessao.page.locator('.stage .screen').count()).toBe(1);
    await ate(() => sessao.page.locator('.rail-foot p').textContent()).toBe('');
    sem_erros(sessao);
  });

  test('the start language and theme are applied but not stored', async () => {
    const sessao = await abrir({ lingua: 'de-AT' });
    await ate(() => raiz(sessao)).toEqual({ lang: 'de', dir: 'ltr', classes: ['light'], idioma: null, tema: null });
    expect(sessao.chamadas[1]!.argumentos).toEqual({ codigo: 'de' });
    sem_erros(sessao);
  });

  test('a sobre opened by the logon alert shows the alerts screen, even after the first Painel', async () => {
    const sessao = await abrir({
      carteira: lista_realista(HOJE),
      atrasos: { sobre: 800 },
      respostas: { sobre: (r) => (r.ok ? { ok: true, v: { ...(r.v as object), aberto_pelo_aviso: true } } : r) },
    });
    await sessao.respondido('sobre');
    await ate(() => sessao.page.locator('.nav-b.on').count()).toBe(1);
    await ate(() => sessao.page.locator('.nav-b').nth(4).getAttribute('class')).toMatch(/\bon\b/);
    sem_erros(sessao);
  });
});

describe('a failed start', () => {
  const DISCO = { erro: 'disco', mensagem: 'Permission denied (os error 13) <img src=x onerror="window.__x=1">' };

  test('shows the error in the stage; the rail works; a language change recovers', async () => {
    const sessao = await abrir({ carteira: lista_realista(HOJE), falhas: [{ comando: 'ver', erro: DISCO, vezes: 1 }] });
    const caixa = sessao.page.locator('.stage .screen.active .scroll .wrap .erro-box');
    await ate(() => caixa.count()).toBe(1);
    await ate(() => caixa.textContent()).toContain(DISCO.mensagem);
    expect(await caixa.locator('img').count()).toBe(0);
    expect(await caixa.locator('svg').count()).toBe(1);
    await sessao.foto('pagina/inicio-com-erro');

    // The rail changes the screen, but the error stays until a Painel exists.
    await sessao.page.locator('.nav-b').nth(1).click();
    await ate(() => sessao.page.locator('.nav-b').nth(1).getAttribute('class')).toMatch(/\bon\b/);
    await ate(() => caixa.count()).toBe(1);

    await sessao.page.locator('.tb-lang select').selectOption('en');
    await sessao.pronto(2);
    await ate(() => sessao.page.locator('.erro-box').count()).toBe(0);
    await ate(() => sessao.page.locator('.stage .screen').count()).toBe(1);
    expect(sessao.nomes()).toEqual(['sobre', 'definir_idioma', 'ver', 'definir_idioma', 'ver']);
    expect(await sessao.page.evaluate(() => (window as unknown as { __x?: number }).__x)).toBeUndefined();
    sem_erros(sessao);
  });

  test('a text failure is shown as it came', async () => {
    const sessao = await abrir({ falhas: [{ comando: 'ver', erro: 'command ver not found' }] });
    await ate(() => sessao.page.locator('.erro-box').textContent()).toBe('command ver not found');
    // A later language change whose ver fails too leaves the error in place.
    await sessao.page.locator('.tb-lang select').selectOption('fr');
    await sessao.respondido('ver', 2);
    await ate(() => sessao.page.locator('.erro-box').textContent()).toBe('command ver not found');
    sem_erros(sessao);
  });
});

describe('language', () => {
  test('the select changes lang, dir and every text of the frame, stores the choice and survives a reload', async () => {
    const sessao = await abrir({ carteira: lista_realista(HOJE) });
    const antes = await textos_da_moldura(sessao);
    const select = sessao.page.locator('.tb-lang select');
    expect(await select.locator('option').evaluateAll((os) => os.map((o) => [(o as HTMLOptionElement).value, o.getAttribute('lang'), o.textContent])))
      .toEqual([
        ['pt-BR', 'pt-BR', 'Português (Brasil)'],
        ['pt-PT', 'pt-PT', 'Português (Portugal)'],
        ['en', 'en', 'English'],
        ['es', 'es', 'Español'],
        ['fr', 'fr', 'Français'],
        ['de', 'de', 'Deutsch'],
        ['it', 'it', 'Italiano'],
        ['ja', 'ja', '日本語'],
        ['ar', 'ar', 'العربية'],
      ]);
    const vistos = new Set([antes]);
    for (const [n, codigo] of ['en', 'ja', 'ar'].entries()) {
      await select.selectOption(codigo);
      await sessao.pronto(n + 2);
      const r = await raiz(sessao);
      expect([r.lang, r.dir, r.idioma]).toEqual([codigo, codigo === 'ar' ? 'rtl' : 'ltr', codigo]);
      const textos = await textos_da_moldura(sessao);
      expect(textos).not.toMatch(ID_SOLTO);
      vistos.add(textos);
      expect(sessao.chamadas.at(-2)).toMatchObject({ comando: 'definir_idioma', argumentos: { codigo } });
    }
    expect(vistos.size).toBe(4);
    // Alert texts come from the program in its new language.
    expect(await sessao.page.locator('.stage').innerText()).not.toContain('cobrou duas vezes');

    // In Arabic the title bar mirrors: the window buttons sit at the left end.
    const janela = await sessao.page.locator('.winctl').boundingBox();
    expect(janela!.x).toBeLessThan(200);

    await sessao.recarregar();
    const r = await raiz(sessao);
    expect([r.lang, r.dir]).toEqual(['ar', 'rtl']);
    await ate(() => select.inputValue()).toBe('ar');
    expect(sessao.chamadas.at(-2)).toMatchObject({ comando: 'definir_idioma', argumentos: { codigo: 'ar' } });
    sem_erros(sessao);
  });

  test('a storage that refuses writes still changes the language and the theme', async () => {
    const sessao = await abrir();
    await sessao.page.evaluate(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException('full', 'QuotaExceededError');
      };
    });
    await sessao.page.locator('.tb-lang select').selectOption('it');
    await sessao.pronto(2);
    await sessao.page.locator('.tb-btn').click();
    await ate(async () => {
      const r = await raiz(sessao);
      return [r.lang, r.classes, r.idioma, r.tema];
    }).toEqual(['it', ['dark'], null, null]);
    sem_erros(sessao);
  });

  test('a stored language that names none of the nine gives English', async () => {
    const sessao = await abrir({ idioma: 'xx', lingua: 'fr-FR' });
    await ate(async () => (await raiz(sessao)).lang).toBe('en');
    sem_erros(sessao);
  });
});

describe('theme', () => {
  test('the button fixes the opposite theme, cycles and survives a reload', async () => {
    const sessao = await abrir({ carteira: lista_realista(HOJE) });
    const botao = sessao.page.locator('.tb-btn');
    const icone = () => botao.locator('svg').getAttribute('class');
    await ate(async () => (await raiz(sessao)).classes).toEqual(['light']);
    expect(await icone()).toMatch(/moon/);
    await botao.click();
    await ate(() => raiz(sessao)).toMatchObject({ classes: ['dark'], tema: 'escuro' });
    await ate(icone).toMatch(/sun/);
    await botao.click();
    await ate(() => raiz(sessao)).toMatchObject({ classes: ['light'], tema: 'claro' });
    await botao.click();
    await ate(() => raiz(sessao)).toMatchObject({ tema: 'escuro' });
    await sessao.recarregar();
    await ate(() => raiz(sessao)).toMatchObject({ classes: ['dark'], tema: 'escuro' });
    sem_erros(sessao);
  });

  test('with no stored theme the page follows a dark system; a press stores claro', async () => {
    const sessao = await abrir({ esquema: 'dark', tema: 'dark' });
    await ate(() => raiz(sessao)).toMatchObject({ classes: ['dark'], tema: 'dark' });
    expect(await sessao.page.locator('.tb-btn svg').getAttribute('class')).toMatch(/sun/);
    await sessao.page.locator('.tb-btn').click();
    await ate(() => raiz(sessao)).toMatchObject({ classes: ['light'], tema: 'claro' });
    // The stored choice now holds whatever the system says.
    await sessao.page.emulateMedia({ colorScheme: 'dark' });
    await sessao.page.locator('.nav-b').nth(1).click();
    await ate(async () => (await raiz(sessao)).classes).toEqual(['light']);
    sem_erros(sessao);
  });
});

describe('rail', () => {
  function pendentes(p: Painel) {
    return p.alertas.filter((a) => a.nivel !== 'info').length;
  }

  test('the badge counts the alerts that are not info', async () => {
    const sessao = await abrir({ carteira: lista_realista(HOJE) });
    const painel = sessao.chamadas.find((c) => c.comando === 'ver')!.resposta as { ok: true; v: Painel };
    const n = pendentes(painel.v);
    expect(n).toBeGreaterThan(2);
    expect(painel.v.alertas.length).toBeGreaterThan(n);
    await ate(() => sessao.page.locator('.nav-n').textContent()).toBe(String(n));
    await ate(() => sessao.page.locator('.nav-b').nth(4).locator('.nav-n').count()).toBe(1);
    sem_erros(sessao);
  });

  test('only info alerts, or none, show no badge', async () => {
    const so_info = carteira_de([assinatura(1, { nome: 'Jornal', valor: 1990, proxima: dia_mais(HOJE, 1) })]);
    const sessao = await abrir({ carteira: so_info });
    const painel = (sessao.chamadas.find((c) => c.comando === 'ver')!.resposta as { ok: true; v: Painel }).v;
    expect(painel.alertas.map((a) => a.nivel)).toEqual(['info']);
    await ate(() => sessao.page.locator('.nav-n').count()).toBe(0);
    sem_erros(sessao);
  });

  test('the screens are chosen by the rail; the report dialog opens before the first Painel', async () => {
    const sessao = await abrir({ carteira: lista_realista(HOJE), atrasos: { ver: 5000 }, esperar: false });
    await sessao.page.locator('.rail-foot .btn').click();
    await ate(() => sessao.page.locator('[role=dialog][aria-modal=true]').count()).toBe(1);
    await ate(() => sessao.page.locator('.stage .screen').count()).toBe(0);
    await sessao.pronto();
    sem_erros(sessao);
  });
});

describe('title bar', () => {
  test('window buttons and drag regions reach the shell', async () => {
    const sessao = await abrir();
    for (const n of [0, 1, 2]) await sessao.page.locator('.winctl button').nth(n).click();
    await ate(() => [...sessao.janela]).toEqual(['minimizar', 'alternar_maximizar', 'fechar']);
    expect(await sessao.page.locator('.winctl button').evaluateAll((bs) => bs.map((b) => [b.getAttribute('aria-label'), b.getAttribute('title')])))
      .toEqual(expect.arrayContaining([[expect.any(String), null]]));
    sessao.janela.length = 0;

    const barra = await sessao.page.locator('.titlebar').boundingBox();
    const chip = await sessao.page.locator('.src-chip').boundingBox();
    // The empty stretch between the chip and the language picker.
    const vazio = { x: chip!.x + chip!.width + 40, y: barra!.y + barra!.height / 2 };
    await sessao.page.mouse.click(vazio.x, vazio.y);
    await sessao.page.locator('.src-chip').click();
    await sessao.page.locator('.wordmark').click();
    await sessao.page.mouse.dblclick(vazio.x, vazio.y);
    await sessao.page.locator('.tb-lang').click({ position: { x: 2, y: 2 } });
    await ate(() => [...sessao.janela]).toEqual(['arrastar', 'arrastar', 'alternar_maximizar']);
    sem_erros(sessao);
  });
});

describe('fonts', () => {
  test('the 42 font faces load', async () => {
    const sessao = await abrir({ carteira: lista_realista(HOJE) });
    const faces = await sessao.page.evaluate(async () => {
      const todas = [...document.fonts];
      await Promise.all(todas.map((f) => f.load().catch(() => f)));
      return todas.map((f) => `${f.family} ${f.weight} ${f.status}`);
    });
    expect(faces).toHaveLength(42);
    expect(faces.filter((f) => !f.endsWith('loaded'))).toEqual([]);
    expect(new Set(faces.map((f) => f.split(' ').slice(0, -2).join(' ').replace(/"/g, '')))).toEqual(
      new Set(['Inter', 'Montserrat', 'IBM Plex Sans Arabic']),
    );
    sem_erros(sessao);
  });
});

describe('error boundary', () => {
  test('a screen that fails on a broken Painel shows an error, and the frame keeps working', async () => {
    const sessao = await abrir({
      respostas: { ver: (r) => (r.ok ? { ok: true, v: { ...(r.v as object), assinaturas: null, resumo: null, alertas: [] } } : r) },
    });
    await ate(() => sessao.page.locator('.stage .erro-box').count()).toBe(1);
    await ate(() => sessao.page.locator('.titlebar').isVisible()).toBe(true);
    sessao.erros.length = 0; // the failure itself is reported to the console on purpose
    await sessao.page.locator('.tb-btn').click();
    await ate(async () => (await raiz(sessao)).classes).toEqual(['dark']);
    sessao.trocar_resposta('ver', null);
    await sessao.page.locator('.tb-lang select').selectOption('es');
    await sessao.pronto(2);
    await ate(() => sessao.page.locator('.stage .erro-box').count()).toBe(0);
    await ate(() => sessao.page.locator('.stage .screen').count()).toBe(1);
  });

  test('a dialog that fails to draw closes, says so in the stage, and opens on the next press', async () => {
    const sessao = await abrir({
      carteira: carteira_de([assinatura(1, { nome: 'Jornal', valor: 1990, proxima: dia_mais(HOJE, 5), notas: 'anual' })]),
      // The report dialog's folder path and the editor's notes each throw the first time they
      // are read, as a dialog that breaks once while drawing.
      na_pagina: (comando, valor) => {
        const uma_falha = (objeto: Record<string, unknown>, campo: string, mensagem: string) => {
          let falhou = false;
          const guardado = objeto[campo];
          Object.defineProperty(objeto, campo, {
            enumerable: true,
            get() {
              if (falhou) return guardado;
              falhou = true;
              throw new Error(mensagem);
            },
          });
        };
        const v = valor as { assinaturas: Record<string, unknown>[] } & Record<string, unknown>;
        if (comando === 'sobre') uma_falha(v, 'relatorios', 'o relatório falhou');
        if (comando === 'ver') uma_falha(v.assinaturas[0]!, 'notas', 'o editor falhou');
        return valor;
      },
    });
    await sessao.respondido('sobre');
    const p = sessao.page;
    const modal = p.locator('.modal');
    const erro = p.locator('.stage .screen.active .wrap .erro-box');
    const relatorio = p.locator('.rail-foot .btn');
    await p.locator('.nav-b').nth(1).click();

    // Each failure closes its dialog and shows in place of the screen; the next press opens it.
    await relatorio.click();
    await ate(() => erro.textContent()).toBe('o relatório falhou');
    expect([await modal.count(), await erro.locator('svg').count(), await p.locator('.linha').count()]).toEqual([0, 1, 0]);
    await sessao.foto('pagina/dialogo-que-falhou');
    await relatorio.click();
    await ate(() => modal.getAttribute('aria-label')).toBe(await relatorio.innerText());
    expect([await modal.count(), await erro.count(), await p.locator('.linha').count()]).toEqual([1, 0, 1]);
    await p.mouse.click(8, 8);
    await ate(() => modal.count()).toBe(0);

    await p.locator('.linha', { hasText: 'Jornal' }).click();
    await ate(() => erro.textContent()).toBe('o editor falhou');
    expect(await modal.count()).toBe(0);
    // The rail brings the screen back; the same record then opens, alone.
    await p.locator('.nav-b').nth(1).click();
    await ate(() => erro.count()).toBe(0);
    await p.locator('.linha', { hasText: 'Jornal' }).click();
    await ate(() => modal.getAttribute('aria-label')).toBe('Assinatura');
    expect([await modal.count(), await p.getByLabel('Notas').inputValue()]).toEqual([1, 'anual']);
    await p.locator('.modal .pay-x').click();
    await ate(() => modal.count()).toBe(0);
    await relatorio.click();
    await ate(() => modal.getAttribute('aria-label')).toBe(await relatorio.innerText());
    expect(await modal.count()).toBe(1);

    // The two failures are reported to the console on purpose, and nothing else is.
    expect(sessao.erros.map((e) => /o (relatório|editor) falhou/.exec(e)?.[0])).toEqual(['o relatório falhou', 'o editor falhou']);
  });
});

describe('screenshots of the frame', () => {
  for (const idioma of ['pt-BR', 'ja', 'ar']) {
    test(idioma, async () => {
      const sessao = await abrir({ carteira: lista_realista(HOJE), idioma, tema: 'claro' });
      for (const tema of ['claro', 'escuro']) {
        await sessao.page.evaluate(() => document.fonts.ready);
        await sessao.foto(`pagina/quadro-${idioma}-${tema}`);
        await sessao.page.locator('.nav-b').nth(5).click();
        await sessao.page.locator('.rail-foot .btn').click();
        await sessao.foto(`pagina/relatorio-${idioma}-${tema}`);
        // Back to the summary, dialog closed, in the other theme.
        await sessao.page.mouse.click(8, 8);
        await ate(() => sessao.page.locator('.modal').count()).toBe(0);
        await sessao.page.locator('.nav-b').nth(0).click();
        await sessao.page.locator('.tb-btn').click();
      }
      sem_erros(sessao);
    });
  }
});

describe('every screen in every language', () => {
  const ids = readFileSync(path.join(PASTA_UI, 'locales/pt-BR/telas.ftl'), 'utf8')
    .split(/\r?\n/)
    .map((l) => /^([a-z][a-z0-9-]*) =/.exec(l)?.[1])
    .filter((id): id is string => id !== undefined);

  for (const idioma of ['pt-BR', 'pt-PT', 'en', 'es', 'fr', 'de', 'it', 'ja', 'ar']) {
    test(idioma, async () => {
      const sessao = await abrir({ carteira: lista_realista(HOJE), idioma });
      for (let n = 0; n < 6; n++) {
        await sessao.page.locator('.nav-b').nth(n).click();
        await ate(() => sessao.page.locator('.stage .screen').count()).toBe(1);
        const texto = await sessao.page.locator('body').innerText();
        expect(ids.filter((id) => new RegExp(`(^|[\\s(])${id}($|[\\s).:,])`).test(texto))).toEqual([]);
        // Names from the list are text, never markup.
        expect(await sessao.page.locator('.stage b:text-is("do bairro")').count()).toBe(0);
      }
      await sessao.page.locator('.nav-b').nth(1).click();
      expect(await sessao.page.locator('.stage').innerText()).toContain('Academia <b>do bairro</b>');
      expect(sessao.console.filter((m) => m.startsWith('warning: locales/'))).toEqual([]);
      sem_erros(sessao);
    });
  }
});

describe('dialog backdrop', () => {
  test('closes only on a press that starts and ends on the backdrop itself', async () => {
    const sessao = await abrir();
    const pagina = sessao.page;
    const modal = pagina.locator('.modal.on[role=dialog][aria-modal=true]');
    await pagina.locator('.rail-foot .btn').click();
    await ate(() => modal.count()).toBe(1);
    expect(await modal.getAttribute('aria-label')).toBe(await pagina.locator('.rail-foot .btn').innerText());
    const cartao = (await modal.locator('.card').boundingBox())!;
    const no_cartao = { x: cartao.x + cartao.width / 2, y: cartao.y + 20 };
    const no_fundo = { x: 8, y: 8 };
    const arrastar = async (de: { x: number; y: number }, para: { x: number; y: number }) => {
      await pagina.mouse.move(de.x, de.y);
      await pagina.mouse.down();
      await pagina.mouse.move(para.x, para.y, { steps: 4 });
      await pagina.mouse.up();
    };
    await arrastar(no_cartao, no_fundo);
    await arrastar(no_fundo, no_cartao);
    expect(await modal.count()).toBe(1);
    // The title bar under the backdrop cannot be reached.
    expect(sessao.janela).toEqual([]);
    await pagina.mouse.click(no_fundo.x, no_fundo.y);
    await ate(() => modal.count()).toBe(0);
    expect(sessao.janela).toEqual([]);
    sem_erros(sessao);
  });
});

describe('security policy', () => {
  test('the page is served with it: an inserted inline script does not run and is reported', async () => {
    const sessao = await abrir();
    const resultado = await sessao.page.evaluate(async () => {
      const s = document.createElement('script');
      s.textContent = 'window.__injetado = 1';
      document.head.append(s);
      await new Promise((r) => setTimeout(r, 50));
      return (window as unknown as { __injetado?: number }).__injetado;
    });
    expect(resultado).toBeUndefined();
    await ate(() => sessao.erros.some((e) => e.startsWith('policy: script-src'))).toBe(true);
  });
});
