import { render } from 'preact';

render(<div>Lumora Subscriptions</div>, document.getElementById('root')!);
